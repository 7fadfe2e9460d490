/*
 * Routes SIGINT and SIGTERM through a pipe to a detached thread: the first signal runs onFirst on
 * that thread, a second ends the process at once with status 128 plus the signal's number. When
 * the pipe cannot be made, no handler is installed.
 */
#include "tools/console_installer/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <thread>

namespace lumora::console {
namespace {

// The handler only writes the signal's number to a pipe: the one async-signal-safe hand-over.
int signalPipe[2] = {-1, -1};

void onSignal(int signal) {
  // Saved and restored so the interrupted code's errno survives the write.
  int saved = errno;
  auto number = static_cast<unsigned char>(signal);
  (void)!::write(signalPipe[1], &number, 1);
  errno = saved;
}

}  // namespace

void routeTerminationSignals(std::function<void()> onFirst) {
  if (::pipe2(signalPipe, O_CLOEXEC) != 0) return;
  std::thread([onFirst = std::move(onFirst)] {
    bool first = true;
    for (;;) {
      unsigned char number = 0;
      ssize_t got = ::read(signalPipe[0], &number, 1);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return;
      if (!first) ::_exit(128 + number);
      first = false;
      onFirst();
    }
  }).detach();
  struct sigaction action {};
  action.sa_handler = &onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGINT, &action, nullptr);
  ::sigaction(SIGTERM, &action, nullptr);
}

}  // namespace lumora::console
