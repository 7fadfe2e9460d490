#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/error/error.h"
#include "platform/service_management/job_definition.h"

namespace lumora {

// One loaded job, started on demand as systemd's socket activation does: the job's listening
// socket (owned by the client user, mode 0600) is watched, and when a connection waits and the
// program is not running, the program is started with the socket as descriptor 3, LISTEN_FDS=1
// and LISTEN_PID set. When it ends, the next waiting connection starts it again. The program
// runs with the privileges of this process (root in the agent).
//
// A program that ends without taking the connection it was started for has that connection
// refused (its client sees the end of the stream), and is started again no sooner than the
// throttle interval after its last start, as launchd does, instead of thousands of times a
// second.
class LaunchdJob {
 public:
  // launchd's own default.
  static constexpr std::chrono::milliseconds kDefaultThrottleInterval{10000};

  // `allowedClient` is handed to the program as LUMORA_HELPER_CLIENT_UID. The socket's folder
  // must exist. `ended` runs on the watcher's thread after each end of the program.
  static Result<std::unique_ptr<LaunchdJob>> load(
      JobDefinition definition, std::filesystem::path socketPath, uid_t socketOwner,
      uid_t allowedClient, std::chrono::milliseconds throttleInterval = kDefaultThrottleInterval,
      std::function<void()> ended = {});
  // Unloads: stops the program and deletes the socket.
  ~LaunchdJob();
  LaunchdJob(const LaunchdJob&) = delete;
  LaunchdJob& operator=(const LaunchdJob&) = delete;

  const std::string& label() const { return definition_.label; }

 private:
  LaunchdJob(JobDefinition definition, std::filesystem::path socketPath, int listenFd,
             uid_t allowedClient, std::chrono::milliseconds throttleInterval,
             std::function<void()> ended);
  void watch();
  // Waits until `until` or until the job is unloaded; false when it is.
  bool waitUntil(std::chrono::steady_clock::time_point until);
  pid_t startProgram();
  // Whether the first of the connections that waited when the program started waits still.
  bool stillWaiting(const std::optional<std::vector<uint32_t>>& startedFor);
  bool connectionWaiting();
  void refusePendingConnections();

  const JobDefinition definition_;
  const std::filesystem::path socketPath_;
  const int listenFd_;
  const uid_t allowedClient_;
  const std::chrono::milliseconds throttleInterval_;
  const std::function<void()> ended_;
  const int wake_;  // an eventfd that ends the watcher's wait when the job is unloaded
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  pid_t running_ = -1;  // the program, while it runs (not yet reaped)
  std::thread watcher_;
};

}  // namespace lumora
