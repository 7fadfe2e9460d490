#pragma once

#include <optional>
#include <string>

#include "app/flow/web_installer_state.h"
#include "platform/error/error.h"

namespace lumora {

// How a run of the installer ended, as front ends report it (an exit status, a last screen).
struct RunOutcome {
  enum class Case {
    finishedNew,        // the browser was installed where none was
    finishedReinstall,  // the installed browser was replaced
    failed,             // the run stopped on `error`
    quitEarly,          // the user quit before the installation finished
  };
  Case kind = Case::quitEarly;
  std::optional<Error> error;  // for `failed` only

  bool installed() const { return kind == Case::finishedNew || kind == Case::finishedReinstall; }
};

// The outcome of a run in `state` that has met `failure`, if any: a failure wins over a
// finished installation (an option that failed afterwards still fails the run).
RunOutcome runOutcome(const WebInstallerState& state, const std::optional<Error>& failure);

// The case's name, for logs and tests.
std::string toString(RunOutcome::Case kind);

// The exit status both front ends end with. 2, a usage or configuration error, is the front
// ends' own: no run happens then.
namespace exit_status {
inline constexpr int kInstalled = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;
inline constexpr int kStoppedByUser = 3;  // an alert answered with Abort, or the window closed
}  // namespace exit_status
int exitStatus(const RunOutcome& outcome);

}  // namespace lumora
