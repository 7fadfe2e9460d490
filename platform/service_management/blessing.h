#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

#include "platform/error/error.h"
#include "platform/service_management/service_locations.h"
#include "platform/service_management/trusted_helper.h"

namespace lumora {

// Installs a trusted helper tool as a root job: checks its embedded property lists against the
// label, copies it to the privileged helper tools folder (owner root, mode 0544) and writes its
// job definition (from the embedded launchd list, with Program and the arguments
// "--system-root <root>") to the launch daemons folder; both folders, and every folder
// above them, only root can change (root_owned_folder.h).
Result<void> installHelperTool(const TrustedHelper& helper, const std::string& label,
                               const ServiceLocations& locations);

// Deletes what installHelperTool wrote; what is already gone is fine.
Result<void> uninstallHelperTool(const std::string& label, const ServiceLocations& locations);

}  // namespace lumora
