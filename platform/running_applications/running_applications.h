#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace lumora {

// A process that runs an application bundle's executable.
struct RunningProcess {
  pid_t pid = 0;
  std::filesystem::path bundlePath;
};

// The running processes of the bundle with this identifier, in the system's order (by process
// id). A process belongs to a bundle when its executable, or the script it runs, lies inside an
// ".app" folder whose Info.plist names the identifier.
std::vector<RunningProcess> runningApplications(const std::string& bundleIdentifier);

// True when the process has ended (gone, or a zombie waiting for its parent).
bool isTerminated(pid_t pid);

// Asks the process to quit (SIGTERM).
bool terminateProcess(pid_t pid);

}  // namespace lumora
