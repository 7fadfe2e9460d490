#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>

namespace lumora::testing {

// The processes whose executable (/proc/<pid>/exe) is `program`, each with its parent's id.
std::map<pid_t, pid_t> processesRunning(const std::filesystem::path& program);

}  // namespace lumora::testing
