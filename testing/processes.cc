/*
 * Helpers for tests that check processes and confinement: listing processes through /proc, running
 * a body in a forked child, and probing whether a path opens.
 */
#include "testing/processes.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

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
    // A failed read_symlink sets ec instead of throwing and gives a path that doesn't match, so
    // non-process entries and processes that have since exited are skipped.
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
    // The folder name is the pid; the parent id read from stat is stored as its value.
    found[std::stoi(entry.path().filename().string())] = parent;
  }
  return found;
}

int exitStatusInChild(const std::function<int()>& body) {
  pid_t child = ::fork();
  // _exit skips the parent's atexit handlers and does not flush the stdio buffers the child
  // inherited.
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child killed by SIGKILL (9) gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int openErrno(const std::filesystem::path& path, int flags) {
  // O_CLOEXEC keeps the probe's descriptor out of any child forked in the meantime; 0644 only
  // matters when the flags create the file.
  int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

}  // namespace lumora::testing
