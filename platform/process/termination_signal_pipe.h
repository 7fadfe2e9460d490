#pragma once

namespace lumora {

// SIGINT and SIGTERM handed over through a pipe, the one async-signal-safe way out of a signal
// handler: the handler writes the signal's number as one byte (never blocking: a full pipe
// already holds a request). Catches both signals (interrupted calls are restarted) and gives
// the pipe's read end, close-on-exec and non-blocking when asked; -1 when no pipe can be made. The
// signals are caught, not blocked, so that the programs a process starts keep the usual
// disposition. One pipe per process.
int catchTerminationSignals(bool nonBlockingRead);
// Puts the default disposition of both signals back and closes the pipe.
void stopCatchingTerminationSignals();

}  // namespace lumora
