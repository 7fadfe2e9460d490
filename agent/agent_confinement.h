#pragma once

#include <filesystem>

#include "platform/error/error.h"
#include "platform/service_management/service_locations.h"

namespace lumora {

// Confines the calling thread of the agent (the one that serves its client's requests, and every
// thread it starts later) by the kernel, for good: it may read its own program folder and write
// beneath the system root's Library/PrivilegedHelperTools, Library/LaunchDaemons and var/run,
// which are made first (root-owned, as blessing makes them; one that cannot be made is left out
// and logged), and open nothing else by path.
// Defence in depth: whatever a request makes the agent do, it cannot write anywhere else as
// root. The jobs it loads start their programs from a thread this does not reach (a program
// started from a confined thread can never get more than that thread has, and the helper must
// read its client's bundle and write the Applications folder). Where the kernel has no Landlock
// this is logged and the agent runs as before; an error is a confinement that could not be set.
Result<void> confineAgent(const ServiceLocations& locations,
                          const std::filesystem::path& programFolder);

}  // namespace lumora
