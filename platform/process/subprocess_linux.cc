#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fmt/format.h>

#include "platform/filesystem/unique_fd.h"
#include "platform/process/subprocess.h"

extern char** environ;

namespace lumora {
namespace {

Error launchError(const std::filesystem::path& executable, int errnum) {
  return posixError(errnum, fmt::format("Couldn’t launch {}", executable.string()));
}

// Owns the spawn attributes and file actions for the span of one posix_spawn call.
class SpawnSetup {
 public:
  SpawnSetup() {
    ::posix_spawnattr_init(&attributes_);
    ::posix_spawn_file_actions_init(&actions_);
  }
  ~SpawnSetup() {
    ::posix_spawn_file_actions_destroy(&actions_);
    ::posix_spawnattr_destroy(&attributes_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  // The child starts with no blocked signals and with SIGPIPE at its default, whatever the
  // installer's threads did to theirs (libcurl ignores SIGPIPE, for one).
  void resetSignals(short extraFlags = 0) {
    sigset_t empty;
    sigemptyset(&empty);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    ::posix_spawnattr_setsigmask(&attributes_, &empty);
    ::posix_spawnattr_setsigdefault(&attributes_, &defaults);
    ::posix_spawnattr_setflags(&attributes_,
                               POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | extraFlags);
  }

  posix_spawn_file_actions_t* actions() { return &actions_; }
  posix_spawnattr_t* attributes() { return &attributes_; }

 private:
  posix_spawnattr_t attributes_;
  posix_spawn_file_actions_t actions_;
};

std::vector<char*> argumentVector(const std::filesystem::path& executable,
                                  const std::vector<std::string>& arguments, std::string& argv0) {
  argv0 = executable.string();
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 2);
  argv.push_back(argv0.data());
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// glibc reports a failed exec (ENOENT, EACCES, ENOEXEC) as posix_spawn's own result.
Result<pid_t> spawn(const std::filesystem::path& executable,
                    const std::vector<std::string>& arguments, SpawnSetup& setup) {
  std::string argv0;
  auto argv = argumentVector(executable, arguments, argv0);
  pid_t pid = -1;
  int result =
      ::posix_spawn(&pid, argv0.c_str(), setup.actions(), setup.attributes(), argv.data(), environ);
  if (result != 0) return std::unexpected(launchError(executable, result));
  return pid;
}

int waitForExit(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return 128 + SIGKILL;  // not our child any more; nothing to report
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 1;
}

// Whether the child has ended, looked at without reaping it, so that its pid cannot be reused
// before a kill.
bool hasEnded(pid_t pid) {
  siginfo_t info{};
  if (::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
    return errno != EINTR;  // not our child any more: nothing to wait for
  }
  return info.si_pid == pid;
}

// Waits up to `period` for the child to end. A pid file descriptor becomes readable the moment
// the child exits, so a short tool is not held back to the next look; without one (an old kernel)
// the whole period is slept.
void awaitEnd(int pidFd, std::chrono::milliseconds period) {
  if (pidFd >= 0) {
    pollfd watched{pidFd, POLLIN, 0};
    ::poll(&watched, 1, static_cast<int>(period.count()));  // EINTR: looked at again by the caller
    return;
  }
  std::this_thread::sleep_for(period);
}

void drain(int fd, const OutputChunkHandler& handler) {
  std::array<char, 64 * 1024> buffer;
  while (true) {
    ssize_t count = ::read(fd, buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    if (handler) handler(std::string_view(buffer.data(), static_cast<size_t>(count)));
  }
}

}  // namespace

struct Subprocess::Readers {
  std::thread standardOutput;
  std::thread standardError;

  void join() {
    if (standardOutput.joinable()) standardOutput.join();
    if (standardError.joinable()) standardError.join();
  }
};

Subprocess::Subprocess(pid_t pid, std::unique_ptr<Readers> readers)
    : pid_(pid), readers_(std::move(readers)) {}

Subprocess::~Subprocess() {
  wait();
}

Result<std::unique_ptr<Subprocess>> Subprocess::start(ProcessLaunch launch) {
  // Close-on-exec everywhere, so that a child started meanwhile by another thread does not
  // keep a write end open and hold back the end of our pipes.
  int out[2] = {-1, -1};
  int err[2] = {-1, -1};
  bool piped = ::pipe2(out, O_CLOEXEC) == 0 && ::pipe2(err, O_CLOEXEC) == 0;
  int saved = errno;
  UniqueFd outRead(out[0]), outWrite(out[1]), errRead(err[0]), errWrite(err[1]);
  if (!piped) return std::unexpected(launchError(launch.executable, saved));

  SpawnSetup setup;
  setup.resetSignals();
  ::posix_spawn_file_actions_addopen(setup.actions(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_adddup2(setup.actions(), outWrite.get(), STDOUT_FILENO);
  ::posix_spawn_file_actions_adddup2(setup.actions(), errWrite.get(), STDERR_FILENO);
  if (launch.workingDirectory) {
    ::posix_spawn_file_actions_addchdir_np(setup.actions(), launch.workingDirectory->c_str());
  }

  auto pid = spawn(launch.executable, launch.arguments, setup);
  // The child holds the write ends now; ours would keep the pipes from ending.
  outWrite.reset();
  errWrite.reset();
  if (!pid) return std::unexpected(pid.error());

  auto readers = std::make_unique<Readers>();
  // Each reader owns its read end, closed when the reader ends.
  readers->standardOutput =
      std::thread([fd = std::move(outRead), handler = std::move(launch.standardOutput)] {
        drain(fd.get(), handler);
      });
  readers->standardError =
      std::thread([fd = std::move(errRead), handler = std::move(launch.standardError)] {
        drain(fd.get(), handler);
      });
  return std::unique_ptr<Subprocess>(new Subprocess(*pid, std::move(readers)));
}

int Subprocess::wait() {
  if (!status_) {
    status_ = waitForExit(pid_);
    readers_->join();
  }
  return *status_;
}

Result<int> runToExit(ProcessLaunch launch) {
  auto keepRunning = std::move(launch.keepRunning);
  auto process = Subprocess::start(std::move(launch));
  if (!process) return std::unexpected(process.error());
  if (keepRunning) {
    pid_t pid = (*process)->pid();
    UniqueFd pidFd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
    while (!hasEnded(pid)) {
      if (!keepRunning()) {
        ::kill(pid, SIGKILL);
        break;
      }
      awaitEnd(pidFd.get(), std::chrono::milliseconds(100));
    }
  }
  return (*process)->wait();
}

Result<pid_t> spawnDetached(const std::filesystem::path& executable,
                            const std::vector<std::string>& arguments) {
  SpawnSetup setup;
  setup.resetSignals(POSIX_SPAWN_SETSID);
  ::posix_spawn_file_actions_addopen(setup.actions(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_addopen(setup.actions(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_addopen(setup.actions(), STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  auto pid = spawn(executable, arguments, setup);
  if (!pid) return pid;
  std::thread([child = *pid] { waitForExit(child); }).detach();
  return pid;
}

}  // namespace lumora
