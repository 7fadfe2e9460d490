#include "testing/processes.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace lumora::testing {

std::map<pid_t, pid_t> processesRunning(const std::filesystem::path& program) {
  namespace fs = std::filesystem;
  std::map<pid_t, pid_t> found;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::error_code ec;
    if (fs::read_symlink(entry.path() / "exe", ec) != program) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // "pid (name) S ppid …": the fields after the name follow its last ')'.
    auto after = text.rfind(") ");
    if (after == std::string::npos) continue;
    std::istringstream rest(text.substr(after + 2));
    char state;
    pid_t parent;
    rest >> state >> parent;
    found[std::stoi(entry.path().filename().string())] = parent;
  }
  return found;
}

}  // namespace lumora::testing
