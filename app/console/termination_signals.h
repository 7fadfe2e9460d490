#pragma once

#include <functional>

namespace lumora::console {

// SIGINT and SIGTERM end the console installer the way every other quit does: `onFirst` runs
// (on a thread of its own) for the first one, so that the lifecycle's deferred termination sends
// the final event and a partial download stays for the next run; a second one ends the process
// at once with status 128 + the signal's number. The signals are caught, not blocked, so that
// the programs the installer starts keep the usual disposition. Call once.
void routeTerminationSignals(std::function<void()> onFirst);

}  // namespace lumora::console
