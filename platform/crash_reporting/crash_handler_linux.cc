#include "platform/crash_reporting/crash_handler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <linux/limits.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "platform/crash_reporting/crash_report.h"

namespace lumora {
namespace {

constexpr std::array<int, 6> kFatalSignals = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP};
constexpr int kMaximumFrames = 128;
constexpr size_t kAlternateStackSize = 64 * 1024;

// Everything the handler reads, prepared before any signal arrives.
struct HandlerState {
  char reportPath[PATH_MAX] = {};
  char partialPath[PATH_MAX] = {};
  char markerPath[PATH_MAX] = {};
  char eventId[33] = {};
  std::array<struct sigaction, kFatalSignals.size()> previous{};
  bool installed = false;
};

HandlerState state;
std::mutex installMutex;
std::atomic<pid_t> handlingThread{0};  // the thread writing the report
char alternateStack[kAlternateStackSize];

// Async-signal-safe output: fixed buffers, write(2) only.
void writeText(int fd, const char* text) {
  size_t length = std::strlen(text);
  while (length > 0) {
    ssize_t written = write(fd, text, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text += written;
    length -= static_cast<size_t>(written);
  }
}

void writeNumber(int fd, uint64_t value, unsigned base, bool negative = false) {
  char digits[32];
  char* end = digits + sizeof digits;
  char* p = end;
  *--p = '\0';
  do {
    *--p = "0123456789abcdef"[value % base];
    value /= base;
  } while (value > 0);
  if (base == 16) {
    *--p = 'x';
    *--p = '0';
  }
  if (negative) *--p = '-';
  writeText(fd, p);
}

void writeSigned(int fd, int64_t value) {
  writeNumber(fd,
              value < 0 ? static_cast<uint64_t>(-(value + 1)) + 1 : static_cast<uint64_t>(value),
              10, value < 0);
}

void writeLine(int fd, const char* key, uint64_t value, unsigned base) {
  writeText(fd, key);
  writeText(fd, " ");
  writeNumber(fd, value, base);
  writeText(fd, "\n");
}

uint64_t programCounter(const void* context) {
  if (context == nullptr) return 0;
  const auto* uc = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
  return static_cast<uint64_t>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
  return static_cast<uint64_t>(uc->uc_mcontext.pc);
#else
  (void)uc;
  return 0;
#endif
}

void writeReport(int signal, const siginfo_t* info, const void* context) {
  int fd = open(state.partialPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  writeText(fd, CrashReport::kFirstLine.data());
  writeText(fd, "\nevent_id ");
  writeText(fd, state.eventId);
  writeText(fd, "\ntimestamp ");
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  writeNumber(fd, static_cast<uint64_t>(now.tv_sec), 10);
  writeText(fd, ".");
  uint64_t milliseconds = static_cast<uint64_t>(now.tv_nsec / 1000000);
  if (milliseconds < 100) writeText(fd, milliseconds < 10 ? "00" : "0");
  writeNumber(fd, milliseconds, 10);
  writeLine(fd, "\nsignal", static_cast<uint64_t>(signal), 10);
  writeText(fd, "code ");
  writeSigned(fd, info != nullptr ? info->si_code : 0);
  writeText(fd, "\n");
  writeLine(fd, "address", info != nullptr ? reinterpret_cast<uintptr_t>(info->si_addr) : 0, 16);
  writeLine(fd, "thread", static_cast<uint64_t>(syscall(SYS_gettid)), 10);

  void* frames[kMaximumFrames];
  int count = backtrace(frames, kMaximumFrames);
  // The frames of this handler and of the kernel's signal trampoline come first; the crashing
  // code starts at the interrupted instruction.
  int first = 0;
  uint64_t pc = programCounter(context);
  for (int i = 0; i < count; ++i) {
    if (reinterpret_cast<uintptr_t>(frames[i]) == pc) {
      first = i;
      break;
    }
  }
  for (int i = first; i < count; ++i) {
    writeLine(fd, "frame", reinterpret_cast<uintptr_t>(frames[i]), 16);
  }
  writeText(fd, "symbols\n");
  // Every frame but the crashing one holds a return address, which may already lie in the next
  // function (after a call that does not return): symbols are looked up for the call itself.
  for (int i = first + 1; i < count; ++i) frames[i] = static_cast<char*>(frames[i]) - 1;
  backtrace_symbols_fd(frames + first, count - first, fd);
  fsync(fd);
  close(fd);
  rename(state.partialPath, state.reportPath);
  if (state.markerPath[0] != '\0') unlink(state.markerPath);
}

void restoreDefault(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

void endWithDefaultAction(int signal) {
  // The signal is blocked while its handler runs: raised now, it is delivered with the default
  // action as soon as the handler returns, for faults and for raised signals alike.
  restoreDefault(signal);
  raise(signal);
}

void handleFatalSignal(int signal, siginfo_t* info, void* context) {
  auto thread = static_cast<pid_t>(syscall(SYS_gettid));
  pid_t none = 0;
  if (!handlingThread.compare_exchange_strong(none, thread)) {
    // This thread failed while writing its report: end without one.
    if (none == thread) return endWithDefaultAction(signal);
    // Another thread is writing the report and will end the process; wait for it.
    timespec pause{1, 0};
    while (true) nanosleep(&pause, nullptr);
  }
  int savedErrno = errno;
  writeReport(signal, info, context);
  errno = savedErrno;
  endWithDefaultAction(signal);
}

bool copyPath(char* target, const std::string& text) {
  if (text.size() >= PATH_MAX) return false;
  std::memcpy(target, text.c_str(), text.size() + 1);
  return true;
}

}  // namespace

Result<void> installCrashHandler(const std::filesystem::path& reportFile,
                                 const std::filesystem::path& runMarker,
                                 const std::string& eventId) {
  std::lock_guard lock(installMutex);
  if (eventId.size() != 32) {
    return std::unexpected(
        Error(PlatformError("CrashReporting", 4, "the event id is not 32 digits")));
  }
  HandlerState prepared;
  auto partial = reportFile;
  partial += ".partial";
  if (!copyPath(prepared.reportPath, reportFile.string()) ||
      !copyPath(prepared.partialPath, partial.string()) ||
      !copyPath(prepared.markerPath, runMarker.string())) {
    return std::unexpected(posixError(ENAMETOOLONG));
  }
  std::memcpy(prepared.eventId, eventId.c_str(), 33);

  // backtrace() loads the unwinder on its first call, which allocates: done here, never in the
  // handler.
  void* warmUp[2];
  backtrace(warmUp, 2);

  stack_t stack{};
  stack.ss_sp = alternateStack;
  stack.ss_size = sizeof alternateStack;
  if (sigaltstack(&stack, nullptr) != 0) return std::unexpected(posixError(errno));

  // While the paths change, a signal would find half of them: hold the fatal signals off.
  sigset_t fatal, previousMask;
  sigemptyset(&fatal);
  for (int signal : kFatalSignals) sigaddset(&fatal, signal);
  pthread_sigmask(SIG_BLOCK, &fatal, &previousMask);
  bool wasInstalled = state.installed;
  auto previous = state.previous;
  std::memcpy(state.reportPath, prepared.reportPath, sizeof state.reportPath);
  std::memcpy(state.partialPath, prepared.partialPath, sizeof state.partialPath);
  std::memcpy(state.markerPath, prepared.markerPath, sizeof state.markerPath);
  std::memcpy(state.eventId, prepared.eventId, sizeof state.eventId);
  int failure = 0;
  for (size_t i = 0; i < kFatalSignals.size(); ++i) {
    struct sigaction action {};
    action.sa_sigaction = handleFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    if (sigaction(kFatalSignals[i], &action, wasInstalled ? nullptr : &previous[i]) != 0) {
      failure = errno;
    }
  }
  state.previous = previous;
  state.installed = true;
  pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
  if (failure != 0) return std::unexpected(posixError(failure));
  return {};
}

void uninstallCrashHandler() {
  std::lock_guard lock(installMutex);
  if (!state.installed) return;
  for (size_t i = 0; i < kFatalSignals.size(); ++i) {
    sigaction(kFatalSignals[i], &state.previous[i], nullptr);
  }
  state.installed = false;
}

}  // namespace lumora
