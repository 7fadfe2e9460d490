#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>

namespace lumora::testing {

// The processes whose executable (/proc/<pid>/exe) is `program`, each with its parent's id.
std::map<pid_t, pid_t> processesRunning(const std::filesystem::path& program);

// Runs `body` in a forked child and gives its exit status (128 + the signal when one ended it):
// for what a process cannot undo, such as confining itself.
int exitStatusInChild(const std::function<int()>& body);

// 0 when opening `path` with `flags` succeeds (the file is closed again), its errno otherwise.
int openErrno(const std::filesystem::path& path, int flags);

}  // namespace lumora::testing
