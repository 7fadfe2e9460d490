#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error/error.h"

namespace lumora {

// Receives what one read() of a child's output delivered: part of a line, or several lines.
// Called on the stream's reader thread.
using OutputChunkHandler = std::function<void(std::string_view chunk)>;

struct ProcessLaunch {
  std::filesystem::path executable;
  std::vector<std::string> arguments;  // after argv[0], which is the executable's path
  OutputChunkHandler standardOutput;   // empty: the output is read and dropped
  OutputChunkHandler standardError;
  std::optional<std::filesystem::path> workingDirectory;  // empty: the caller's
  // Asked a few times a second while the child runs (runToExit only); once it answers false the
  // child is killed with SIGKILL. Empty: the child runs until it ends.
  std::function<bool()> keepRunning;
};

// A child process tied to this one: it inherits the environment (and, unless told otherwise,
// the working directory); standard input is /dev/null so that no tool waits for a prompt. Both
// output pipes are always drained by reader threads of their own, so a child never blocks on a
// full pipe. It never outlives the installer: it runs in a process group of its own and the
// kernel kills it (SIGKILL) when the thread that started it ends, so start it on the thread that
// waits for it (runToExit does).
class Subprocess {
 public:
  // Starts the program; an errno-based error when it cannot be started at all (missing, not
  // executable, not a program).
  static Result<std::unique_ptr<Subprocess>> start(ProcessLaunch launch);

  // Waits for the child when nobody did, so that neither a zombie nor a reader thread is left.
  ~Subprocess();
  Subprocess(const Subprocess&) = delete;
  Subprocess& operator=(const Subprocess&) = delete;

  pid_t pid() const { return pid_; }

  // Waits for the exit and for both pipes to reach their end; gives the exit status, or
  // 128 + the signal number when a signal ended the child. Later calls give the same status.
  int wait();

  struct Readers;

 private:
  Subprocess(pid_t pid, std::unique_ptr<Readers> readers);

  pid_t pid_;
  std::unique_ptr<Readers> readers_;
  std::optional<int> status_;
};

// Starts the program and waits for it: its exit status (128 + 9 when keepRunning had it
// killed), or the error of the start.
Result<int> runToExit(ProcessLaunch launch);

// Starts a program in a session of its own with its standard streams on /dev/null and does not
// wait for it; a background thread reaps it when it ends. Gives its process id.
Result<pid_t> spawnDetached(const std::filesystem::path& executable,
                            const std::vector<std::string>& arguments);

}  // namespace lumora
