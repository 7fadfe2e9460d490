#pragma once

#include <sys/types.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/error/error.h"
#include "platform/service_management/job_definition.h"

namespace lumora {

// One loaded job, started on demand as systemd's socket activation does: the job's listening
// socket (owned by the client user, mode 0600) is watched, and when a connection waits and the
// program is not running, the program is started with the socket as descriptor 3, LISTEN_FDS=1
// and LISTEN_PID set. When it ends, the next waiting connection starts it again. The program
// runs with the privileges of this process (root in the agent).
class LaunchdJob {
 public:
  // `allowedClient` is handed to the program as LUMORA_HELPER_CLIENT_UID.
  static Result<std::unique_ptr<LaunchdJob>> load(JobDefinition definition,
                                                  std::filesystem::path socketPath,
                                                  uid_t socketOwner, uid_t allowedClient);
  // Unloads: stops the program and deletes the socket.
  ~LaunchdJob();
  LaunchdJob(const LaunchdJob&) = delete;
  LaunchdJob& operator=(const LaunchdJob&) = delete;

  const std::string& label() const { return definition_.label; }

 private:
  LaunchdJob(JobDefinition definition, std::filesystem::path socketPath, int listenFd,
             uid_t allowedClient);
  void watch();
  pid_t startProgram();
  void refusePendingConnection();

  const JobDefinition definition_;
  const std::filesystem::path socketPath_;
  const int listenFd_;
  const uid_t allowedClient_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  pid_t running_ = -1;  // the program, while it runs (not yet reaped)
  std::thread watcher_;
};

}  // namespace lumora
