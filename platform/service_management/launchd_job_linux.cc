#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/logger.h"
#include "platform/service_management/launchd_job.h"
#include "platform/service_management/waiting_connections.h"
#include "platform/xpc/xpc_listener.h"

namespace lumora {
namespace {

const Logger& log() {
  static const auto* logger = new Logger("LaunchdJob");
  return *logger;
}

constexpr int kActivatedDescriptor = 3;
constexpr int kPollMilliseconds = 100;
constexpr int kExecFailed = 127;
constexpr std::chrono::milliseconds kGraceForEnding(2000);

}  // namespace

Result<std::unique_ptr<LaunchdJob>> LaunchdJob::load(JobDefinition definition,
                                                     std::filesystem::path socketPath,
                                                     uid_t socketOwner, uid_t allowedClient,
                                                     std::chrono::milliseconds throttleInterval,
                                                     std::function<void()> ended) {
  // Created 0600 from the start, so that nobody else connects before the owner is set.
  mode_t previous = ::umask(0177);
  auto fd = listenAt(socketPath);
  ::umask(previous);
  if (!fd) return std::unexpected(fd.error());
  if (::chown(socketPath.c_str(), socketOwner, static_cast<gid_t>(-1)) != 0 ||
      ::chmod(socketPath.c_str(), 0600) != 0) {
    int saved = errno;
    ::close(*fd);
    ::unlink(socketPath.c_str());
    return std::unexpected(posixError(saved));
  }
  log().info("Loaded job {} listening at {}", definition.label, socketPath.string());
  return std::unique_ptr<LaunchdJob>(new LaunchdJob(std::move(definition), std::move(socketPath),
                                                    *fd, allowedClient, throttleInterval,
                                                    std::move(ended)));
}

LaunchdJob::LaunchdJob(JobDefinition definition, std::filesystem::path socketPath, int listenFd,
                       uid_t allowedClient, std::chrono::milliseconds throttleInterval,
                       std::function<void()> ended)
    : definition_(std::move(definition)),
      socketPath_(std::move(socketPath)),
      listenFd_(listenFd),
      allowedClient_(allowedClient),
      throttleInterval_(throttleInterval),
      ended_(std::move(ended)),
      wake_(::eventfd(0, EFD_CLOEXEC)) {
  watcher_ = std::thread([this] { watch(); });
}

LaunchdJob::~LaunchdJob() {
  stopping_ = true;
  // A program that is ending by itself (its client has just said goodbye) is given the time to;
  // then it is asked to stop, then made to.
  const std::pair<int, std::chrono::milliseconds> steps[] = {
      {0, kGraceForEnding}, {SIGTERM, kGraceForEnding}, {SIGKILL, std::chrono::milliseconds(0)}};
  for (const auto& [signal, grace] : steps) {
    {
      std::lock_guard lock(mutex_);
      if (running_ <= 0) break;
      // Not yet reaped, so the pid is still this program's.
      if (signal != 0) ::kill(running_, signal);
    }
    auto until = std::chrono::steady_clock::now() + grace;
    while (std::chrono::steady_clock::now() < until) {
      {
        std::lock_guard lock(mutex_);
        if (running_ <= 0) break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  // Wakes the watcher from its wait for connections.
  uint64_t one = 1;
  if (::write(wake_, &one, sizeof(one)) < 0) {
    // Then it notices within its poll interval.
  }
  watcher_.join();
  ::close(wake_);
  ::unlink(socketPath_.c_str());
  ::close(listenFd_);
  log().info("Unloaded job {}", definition_.label);
}

void LaunchdJob::watch() {
  std::chrono::steady_clock::time_point notBefore;  // the clock's epoch: no wait
  while (!stopping_) {
    pollfd waiting[2] = {{listenFd_, POLLIN, 0}, {wake_, POLLIN, 0}};
    int ready = ::poll(waiting, 2, kPollMilliseconds);
    if (ready <= 0 || stopping_ || !(waiting[0].revents & POLLIN)) continue;
    if (!waitUntil(notBefore)) break;
    auto startedFor = waitingConnections(listenFd_);
    auto started = std::chrono::steady_clock::now();
    pid_t pid = startProgram();
    if (pid < 0) {
      refusePendingConnections();
      continue;
    }
    // Wait without reaping, so that the pid stays valid for a kill until it is taken under the
    // lock.
    siginfo_t info{};
    while (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 &&
           errno == EINTR) {
    }
    int status = 0;
    {
      std::lock_guard lock(mutex_);
      ::waitpid(pid, &status, 0);
      running_ = -1;
    }
    if (WIFEXITED(status)) {
      log().info("Job {} (pid {}) exited with status {}", definition_.label, pid,
                 WEXITSTATUS(status));
    } else if (WIFSIGNALED(status)) {
      log().info("Job {} (pid {}) ended by signal {}", definition_.label, pid, WTERMSIG(status));
    }
    if (ended_) ended_();
    if (stopping_) break;
    // The connection it was started for still waits: it did not serve it. Starting it again at
    // once for the same connection would spin; the client is told instead.
    if (stillWaiting(startedFor)) {
      log().error(
          "Job {} ended without taking its connection; starting it again no sooner "
          "than {} ms after this start",
          definition_.label, throttleInterval_.count());
      refusePendingConnections();
      notBefore = started + throttleInterval_;
    }
  }
}

bool LaunchdJob::waitUntil(std::chrono::steady_clock::time_point until) {
  while (!stopping_) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return true;
    pollfd wake = {wake_, POLLIN, 0};
    ::poll(&wake, 1, static_cast<int>(std::min<int64_t>(left.count(), kPollMilliseconds)));
  }
  return false;
}

bool LaunchdJob::stillWaiting(const std::optional<std::vector<uint32_t>>& startedFor) {
  auto now = waitingConnections(listenFd_);
  if (startedFor && !startedFor->empty() && now) {
    return std::find(now->begin(), now->end(), startedFor->front()) != now->end();
  }
  // Where the kernel cannot name the connections, any that waits counts.
  return connectionWaiting();
}

bool LaunchdJob::connectionWaiting() {
  pollfd waiting = {listenFd_, POLLIN, 0};
  return ::poll(&waiting, 1, 0) == 1 && (waiting.revents & POLLIN);
}

pid_t LaunchdJob::startProgram() {
  std::string program = definition_.program.string();
  std::vector<std::string> environment;
  for (const auto& [name, value] : definition_.environment)
    environment.push_back(name + "=" + value);
  environment.push_back("PATH=/usr/sbin:/usr/bin:/sbin:/bin");
  environment.push_back("LUMORA_HELPER_CLIENT_UID=" + std::to_string(allowedClient_));
  environment.push_back("LISTEN_FDS=1");
  // The child writes its own pid here: only async-signal-safe work after fork.
  environment.push_back("LISTEN_PID=" + std::string(20, '\0'));
  std::vector<char*> envp;
  for (auto& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  char* listenPid = envp[envp.size() - 2] + std::strlen("LISTEN_PID=");
  std::vector<std::string> arguments = definition_.arguments;
  std::vector<char*> argv = {program.data()};
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  std::lock_guard lock(mutex_);
  pid_t pid = ::fork();
  if (pid < 0) {
    log().error("Cannot start job {}: {}", definition_.label, std::strerror(errno));
    return -1;
  }
  if (pid == 0) {
    char digits[20];
    int count = 0;
    for (pid_t self = ::getpid(); self > 0; self /= 10) digits[count++] = char('0' + self % 10);
    for (int i = 0; i < count; ++i) listenPid[i] = digits[count - 1 - i];
    listenPid[count] = '\0';
    int null = ::open("/dev/null", O_RDONLY);
    if (null >= 0) ::dup2(null, 0);
    ::dup2(2, 1);  // standard output of this process is its client's channel
    if (listenFd_ == kActivatedDescriptor) {
      ::fcntl(kActivatedDescriptor, F_SETFD, 0);
    } else {
      ::dup2(listenFd_, kActivatedDescriptor);
    }
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(kExecFailed);
  }
  running_ = pid;
  log().info("Started job {} as pid {}", definition_.label, pid);
  return pid;
}

void LaunchdJob::refusePendingConnections() {
  // The listening socket blocks: only what is known to wait is accepted.
  while (connectionWaiting()) {
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) break;
    ::close(fd);
  }
}

}  // namespace lumora
