#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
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

// What a tied child is started with, prepared before the fork: the child may only make system
// calls that are safe after a fork in a process with threads (no allocation, no locks).
struct TiedChildSetup {
  const char* program;
  char* const* argv;
  int standardOutput;
  int standardError;
  const char* workingDirectory;  // null: the caller's
  pid_t parent;
  int report;  // where the child writes the errno of a failed start
};

[[noreturn]] void failInChild(int report, int errnum) {
  ssize_t ignored = ::write(report, &errnum, sizeof errnum);
  (void)ignored;
  ::_exit(127);
}

[[noreturn]] void becomeTiedChild(const TiedChildSetup& setup) {
  // The kernel kills the child when the thread that started it ends, which waits for it: so
  // when this process dies, however it dies. A parent already gone before the call is caught
  // by the look at who the parent is now.
  if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) failInChild(setup.report, errno);
  if (::getppid() != setup.parent) ::_exit(127);
  // A group of its own: a terminal's Ctrl+C reaches the installer, which ends its tools itself.
  ::setpgid(0, 0);
  sigset_t empty;
  sigemptyset(&empty);
  ::sigprocmask(SIG_SETMASK, &empty, nullptr);
  ::signal(SIGPIPE, SIG_DFL);
  int input = ::open("/dev/null", O_RDONLY);
  if (input < 0 || ::dup2(input, STDIN_FILENO) < 0 ||
      ::dup2(setup.standardOutput, STDOUT_FILENO) < 0 ||
      ::dup2(setup.standardError, STDERR_FILENO) < 0) {
    failInChild(setup.report, errno);
  }
  if (setup.workingDirectory && ::chdir(setup.workingDirectory) != 0) {
    failInChild(setup.report, errno);
  }
  ::execve(setup.program, setup.argv, environ);
  failInChild(setup.report, errno);
}

// Starts a child tied to this process (see becomeTiedChild). A failed start (the program
// missing, not executable, not a program; the working directory missing) is its errno.
Result<pid_t> spawnTied(const ProcessLaunch& launch, int standardOutput, int standardError) {
  std::string argv0;
  auto argv = argumentVector(launch.executable, launch.arguments, argv0);
  std::string workingDirectory = launch.workingDirectory ? launch.workingDirectory->string() : "";
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0)
    return std::unexpected(launchError(launch.executable, errno));
  UniqueFd reportRead(report[0]), reportWrite(report[1]);
  TiedChildSetup setup{argv0.c_str(),
                       argv.data(),
                       standardOutput,
                       standardError,
                       launch.workingDirectory ? workingDirectory.c_str() : nullptr,
                       ::getpid(),
                       reportWrite.get()};
  pid_t pid = ::fork();
  if (pid < 0) return std::unexpected(launchError(launch.executable, errno));
  if (pid == 0) becomeTiedChild(setup);
  reportWrite.reset();
  int errnum = 0;
  ssize_t count;
  do {
    count = ::read(reportRead.get(), &errnum, sizeof errnum);
  } while (count < 0 && errno == EINTR);
  if (count == sizeof errnum) {
    int status;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return std::unexpected(launchError(launch.executable, errnum));
  }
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

  auto pid = spawnTied(launch, outWrite.get(), errWrite.get());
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
        // The whole group: whatever the tool started goes with it.
        if (::kill(-pid, SIGKILL) != 0) ::kill(pid, SIGKILL);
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
