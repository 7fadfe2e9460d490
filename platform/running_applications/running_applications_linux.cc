#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/bundle/bundle.h"
#include "platform/filesystem/unique_fd.h"
#include "platform/running_applications/running_applications.h"

namespace lumora {
namespace fs = std::filesystem;
namespace {

// The ".app" bundle whose Contents/MacOS holds the file itself (not a file deeper down).
std::optional<fs::path> bundleOfExecutable(const fs::path& file) {
  fs::path macOS = file.parent_path();
  fs::path contents = macOS.parent_path();
  if (macOS.filename() != "MacOS" || contents.filename() != "Contents") return std::nullopt;
  fs::path bundle = contents.parent_path();
  if (bundle.extension() != ".app") return std::nullopt;
  return bundle;
}

// At most this much of a file that a process names is read: a "#!" line is short.
constexpr size_t kFirstLineBytes = 512;

// Whether the process was started by this user: its real user id, as /proc/<pid>/status gives
// it. The owner of /proc/<pid> is its effective user, which for a setuid program that another
// user started is the program's owner (root), not the user who runs it.
bool isOwnProcess(const fs::path& proc) {
  UniqueFd fd(::open((proc / "status").c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd) return false;
  std::string text(4096, '\0');
  ssize_t n = ::read(fd.get(), text.data(), text.size());
  if (n <= 0) return false;
  text.resize(static_cast<size_t>(n));
  auto at = text.find("\nUid:");
  if (at == std::string::npos) return false;
  std::istringstream fields(text.substr(at + 5, 64));
  uid_t real = 0;
  return static_cast<bool>(fields >> real) && real == ::getuid();
}

// The first line of a regular file, read without following a link at its last component,
// without waiting (a FIFO), and no more than kFirstLineBytes of it.
std::optional<std::string> firstLineOf(const fs::path& file) {
  UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat status {};
  if (!fd || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  std::string line(kFirstLineBytes, '\0');
  ssize_t n = ::read(fd.get(), line.data(), line.size());
  if (n <= 0) return std::nullopt;
  line.resize(static_cast<size_t>(n));
  return line.substr(0, line.find('\n'));
}

// The argument after the program: a script runs as "/bin/sh /path/to/script".
std::optional<fs::path> firstArgument(const fs::path& proc) {
  std::ifstream cmdline(proc / "cmdline", std::ios::binary);
  std::string argument;
  if (!std::getline(cmdline, argument, '\0') || !std::getline(cmdline, argument, '\0')) {
    return std::nullopt;
  }
  if (argument.empty() || argument.front() != '/') return std::nullopt;
  return fs::path(argument);
}

// Whether `exe` is the interpreter that the script's "#!" line names ("env" stands for any).
bool runsAsInterpreterOf(const fs::path& exe, const fs::path& script) {
  auto line = firstLineOf(script);
  if (!line || !line->starts_with("#!")) return false;
  std::istringstream words(line->substr(2));
  std::string interpreter;
  if (!(words >> interpreter)) return false;
  if (fs::path(interpreter).filename() == "env") return true;
  std::error_code error;
  auto resolved = fs::canonical(interpreter, error);
  return !error && resolved == exe;
}

// The bundle (with the identifier) whose application the process runs: its executable lies in
// the bundle's Contents/MacOS, or it is an interpreter running the bundle's executable script.
// An editor with some file of a bundle open is neither.
std::optional<fs::path> applicationBundle(const fs::path& proc, const std::string& identifier) {
  std::error_code error;
  auto exe = fs::read_symlink(proc / "exe", error);
  if (error) return std::nullopt;
  auto matches = [&](const fs::path& bundlePath) {
    auto bundle = Bundle::open(Url::fileURL(bundlePath, true));
    return bundle && bundle->bundleIdentifier() == identifier ? bundle : std::nullopt;
  };
  if (auto bundlePath = bundleOfExecutable(exe)) {
    if (matches(*bundlePath)) return bundlePath;
    return std::nullopt;
  }
  auto script = firstArgument(proc);
  if (!script) return std::nullopt;
  auto bundlePath = bundleOfExecutable(*script);
  if (!bundlePath) return std::nullopt;
  auto bundle = matches(*bundlePath);
  if (!bundle || bundle->executablePath() != *script) return std::nullopt;
  if (!runsAsInterpreterOf(exe, *script)) return std::nullopt;
  return bundlePath;
}

}  // namespace

std::vector<RunningProcess> runningApplications(const std::string& bundleIdentifier) {
  std::vector<RunningProcess> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) continue;
    // Other users' processes are never looked into: their bundles are not ours to read, and
    // their applications not ours to quit.
    if (!isOwnProcess(entry.path())) continue;
    if (auto bundlePath = applicationBundle(entry.path(), bundleIdentifier)) {
      found.push_back({static_cast<pid_t>(std::stol(name)), *bundlePath});
    }
  }
  std::sort(found.begin(), found.end(),
            [](const RunningProcess& a, const RunningProcess& b) { return a.pid < b.pid; });
  return found;
}

bool isTerminated(pid_t pid) {
  std::ifstream stat(fs::path("/proc") / std::to_string(pid) / "stat");
  if (!stat) return true;
  std::string line;
  std::getline(stat, line);
  // "pid (name) S …": the state follows the last ')'.
  auto close = line.rfind(')');
  if (close == std::string::npos || close + 2 >= line.size()) return true;
  char state = line[close + 2];
  return state == 'Z' || state == 'X';
}

bool terminateProcess(pid_t pid) {
  return ::kill(pid, SIGTERM) == 0;
}

}  // namespace lumora
