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

// The running processes of this user that run the application of the bundle with this
// identifier, in the system's order (by process id). A process runs it when its executable
// (/proc/<pid>/exe) lies in the Contents/MacOS folder of an ".app" bundle whose Info.plist names
// the identifier, or when an interpreter runs that bundle's executable script (its first
// argument). Other users' processes are not looked at.
std::vector<RunningProcess> runningApplications(const std::string& bundleIdentifier);

// True when the process has ended (gone, or a zombie waiting for its parent).
bool isTerminated(pid_t pid);

// Asks the process to quit (SIGTERM).
bool terminateProcess(pid_t pid);

}  // namespace lumora
