#include "app/installer/run_outcome.h"

namespace lumora {

RunOutcome runOutcome(const WebInstallerState& state, const std::optional<Error>& failure) {
  if (failure) return {RunOutcome::Case::failed, failure};
  if (state.kind() != WebInstallerState::Case::finished) return {RunOutcome::Case::quitEarly, {}};
  return {
      state.didReinstall() ? RunOutcome::Case::finishedReinstall : RunOutcome::Case::finishedNew,
      {}};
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
