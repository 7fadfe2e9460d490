/*
 * Installs SIGTERM and SIGINT handlers that write the signal number as one byte to a close-on-exec
 * pipe, whose read end the caller watches. stopCatchingTerminationSignals restores the default
 * handling and closes whatever descriptors signalPipe holds at the time.
 */
#include "platform/process/termination_signal_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace lumora {
namespace {

int signalPipe[2] = {-1, -1};

extern "C" void writeSignalByte(int signal) {
  // write may change errno, and the code the signal interrupted may be about to read it.
  const int savedErrno = errno;
  const auto byte = static_cast<unsigned char>(signal);
  [[maybe_unused]] auto written = ::write(signalPipe[1], &byte, 1);
  errno = savedErrno;
}

}  // namespace

int catchTerminationSignals(bool nonBlockingRead) {
  // The write end stays non-blocking in every case, so the handler never blocks. Only the read end
  // is switched back to blocking when the caller asks.
  if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return -1;
  if (!nonBlockingRead) {
    ::fcntl(signalPipe[0], F_SETFL, ::fcntl(signalPipe[0], F_GETFL) & ~O_NONBLOCK);
  }
  struct sigaction action {};
  action.sa_handler = writeSignalByte;
  sigemptyset(&action.sa_mask);
  // SA_RESTART restarts system calls that the signal interrupts.
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
  ::sigaction(SIGINT, &action, nullptr);
  return signalPipe[0];
}

void stopCatchingTerminationSignals() {
  ::signal(SIGTERM, SIG_DFL);
  ::signal(SIGINT, SIG_DFL);
  ::close(signalPipe[0]);
  ::close(signalPipe[1]);
  // Setting both ends back to -1 leaves no stale descriptor for the handler or a later close.
  signalPipe[0] = signalPipe[1] = -1;
}

}  // namespace lumora
