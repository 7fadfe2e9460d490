#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/bundle/bundle.h"
#include "platform/running_applications/running_applications.h"

namespace lumora {
namespace fs = std::filesystem;
namespace {

// The innermost ".app" folder that holds the path.
std::optional<fs::path> enclosingBundle(const fs::path& path) {
  for (fs::path p = path; p.has_relative_path(); p = p.parent_path()) {
    if (p.extension() == ".app") return p;
    if (p == p.parent_path()) break;
  }
  return std::nullopt;
}

// The executable and the first arguments: a script runs as "/bin/sh /path/to/script".
std::vector<fs::path> candidatePaths(pid_t pid) {
  std::vector<fs::path> paths;
  fs::path proc = fs::path("/proc") / std::to_string(pid);
  std::error_code error;
  auto exe = fs::read_symlink(proc / "exe", error);
  if (!error) paths.push_back(exe);
  std::ifstream cmdline(proc / "cmdline", std::ios::binary);
  std::string argument;
  for (int i = 0; i < 2 && std::getline(cmdline, argument, '\0'); ++i) {
    if (!argument.empty() && argument.front() == '/') paths.emplace_back(argument);
  }
  return paths;
}

}  // namespace

std::vector<RunningProcess> runningApplications(const std::string& bundleIdentifier) {
  std::vector<RunningProcess> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || !std::all_of(name.begin(), name.end(), ::isdigit)) continue;
    pid_t pid = static_cast<pid_t>(std::stol(name));
    for (const auto& path : candidatePaths(pid)) {
      auto bundlePath = enclosingBundle(path);
      if (!bundlePath) continue;
      auto bundle = Bundle::open(Url::fileURL(*bundlePath, true));
      if (bundle && bundle->bundleIdentifier() == bundleIdentifier) {
        found.push_back({pid, *bundlePath});
        break;
      }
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
