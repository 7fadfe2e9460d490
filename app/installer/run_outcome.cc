/*
 * Turns a run's end state and its recorded failure into one RunOutcome. It also maps each outcome
 * to the process exit status and gives each case a name for logs.
 */
#include "app/installer/run_outcome.h"

namespace lumora {

RunOutcome runOutcome(const WebInstallerState& state, const std::optional<Error>& failure) {
  if (failure) return {RunOutcome::Case::failed, failure};
  // Any state other than finished counts as quitting early, whatever its kind. The outcome then
  // carries no error.
  if (state.kind() != WebInstallerState::Case::finished) return {RunOutcome::Case::quitEarly, {}};
  return {
      state.didReinstall() ? RunOutcome::Case::finishedReinstall : RunOutcome::Case::finishedNew,
      {}};
}

int exitStatus(const RunOutcome& outcome) {
  switch (outcome.kind) {
    case RunOutcome::Case::finishedNew:
    case RunOutcome::Case::finishedReinstall:
      return exit_status::kInstalled;
    case RunOutcome::Case::failed:
      return exit_status::kFailed;
    case RunOutcome::Case::quitEarly:
      return exit_status::kStoppedByUser;
  }
  // Reached only if `kind` holds a value outside the enumeration; such a value exits as a failure.
  return exit_status::kFailed;
}

std::string toString(RunOutcome::Case kind) {
  switch (kind) {
    case RunOutcome::Case::finishedNew:
      return "finishedNew";
    case RunOutcome::Case::finishedReinstall:
      return "finishedReinstall";
    case RunOutcome::Case::failed:
      return "failed";
    case RunOutcome::Case::quitEarly:
      return "quitEarly";
  }
  return "";
}

}  // namespace lumora
