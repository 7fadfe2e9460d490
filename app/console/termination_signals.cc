/*
 * Watches the descriptor from catchTerminationSignals on a detached thread, one byte per signal.
 * The first byte runs onFirst on that thread, and any later one calls _exit. A negative descriptor
 * routes nothing.
 */
#include "app/console/termination_signals.h"

#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/process/termination_signal_pipe.h"

namespace lumora::console {

void routeTerminationSignals(std::function<void()> onFirst) {
  int signals = catchTerminationSignals(false);
  if (signals < 0) return;
  std::thread([signals, onFirst = std::move(onFirst)] {
    bool first = true;
    for (;;) {
      unsigned char number = 0;
      ssize_t got = ::read(signals, &number, 1);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return;
      if (!first) ::_exit(128 + number);
      first = false;
      // A second signal is read only after onFirst has returned.
      onFirst();
    }
  }).detach();
}

}  // namespace lumora::console
