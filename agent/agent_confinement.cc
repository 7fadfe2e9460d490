#include "agent/agent_confinement.h"

#include "platform/log/logger.h"
#include "platform/sandbox/file_system_confinement.h"
#include "platform/service_management/root_owned_folder.h"

namespace lumora {

Result<void> confineAgent(const ServiceLocations& locations,
                          const std::filesystem::path& programFolder) {
  const Logger log("PrivilegedAgent");
  std::vector<FolderRule> rules = {{programFolder, FolderAccess::read}};
  // A rule needs its folder: the ones blessing writes into are made now, as blessing would. One
  // that cannot be made (a read-only file system) is left out: blessing into it fails then as it
  // would unconfined, with the reason it could not be made.
  for (const auto& folder :
       {locations.helperTool("x").parent_path(), locations.jobDefinition("x").parent_path(),
        locations.serviceSocket("x").parent_path()}) {
    if (auto made = makeRootOwnedFolder(folder, locations.systemRoot); !made) {
      log.error("Confining without {}: {}", folder.string(), made.error().localizedDescription());
      continue;
    }
    rules.push_back({folder, FolderAccess::readWrite});
  }
  auto confined = confineFileSystem(rules);
  if (!confined) return std::unexpected(confined.error());
  if (confined->confined) {
    log.info(
        "Confined to reading {} and writing beneath the system root's helper, job and "
        "socket folders (Landlock ABI {})",
        programFolder.string(), confined->abi);
  } else {
    log.error("This kernel has no Landlock: the agent runs unconfined");
  }
  return {};
}

}  // namespace lumora
