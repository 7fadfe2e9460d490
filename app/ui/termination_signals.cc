/*
 * Turns SIGTERM and SIGINT into a call on the Qt event loop through a self-pipe. The handler
 * writes one byte into a non-blocking pipe; a socket notifier on the read end drains it and calls
 * onSignal_. Every instance shares the one file-level pipe.
 */
#include "app/ui/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

#include "app/ui/fatal_error.h"

namespace lumora::ui {
namespace {

int signalPipe[2] = {-1, -1};

extern "C" void writeSignalByte(int signal) {
  // The write may change errno, so it is restored for the code the signal interrupted.
  const int savedErrno = errno;
  const char byte = static_cast<char>(signal);
  // Async-signal-safe; a full pipe already holds a request, so a failed write loses nothing.
  [[maybe_unused]] auto written = ::write(signalPipe[1], &byte, 1);
  errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal)
    : onSignal_(std::move(onSignal)) {
  if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    fatalError("Cannot create the pipe for termination signals");
  }
  notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char bytes[16];
    // Several signals that arrive before the wakeup are drained together and bring one call.
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    onSignal_();
  });
  struct sigaction action = {};
  action.sa_handler = writeSignalByte;
  sigemptyset(&action.sa_mask);
  // System calls interrupted by a signal resume instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGINT, &action, nullptr);
}

// The default handlers are restored before the pipe closes, so the handler never writes to a
// closed descriptor.
TerminationSignals::~TerminationSignals() {
  ::signal(SIGTERM, SIG_DFL);
  ::signal(SIGINT, SIG_DFL);
  delete notifier_;
  notifier_ = nullptr;
  ::close(signalPipe[0]);
  ::close(signalPipe[1]);
  signalPipe[0] = signalPipe[1] = -1;
}

}  // namespace lumora::ui
