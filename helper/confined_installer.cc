#include "helper/confined_installer.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/browser_bundle_errors.h"
#include "platform/filesystem/shared_folders.h"
#include "platform/filesystem/unique_fd.h"
#include "platform/log/logger.h"
#include "platform/sandbox/file_system_confinement.h"

namespace lumora {

void ConfinedInstaller::installOrUpdateFromAppFileURL(const Url& appFileURL,
                                                      bool skipExistingVersionCheck) {
  const Logger log("org.lumora.webinstaller.helper", "Sandbox");
  // The rule needs the folder to exist; one that cannot be made fails the confinement below.
  if (auto made = makeSharedFolders(applications_); !made) {
    log.error("Cannot make {}: {}", applications_.string(), made.error().localizedDescription());
  }
  // A source the client cannot reach fails as the engine fails any source it cannot read,
  // saying no more than the client could learn.
  bool reachable = [&] {
    ActingAs client(reader_);
    UniqueFd source(::open(appFileURL.itemPath().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    return client.ok() && static_cast<bool>(source);
  }();
  if (!reachable) {
    log.error("Not confining: the source cannot be reached as the client");
    if (client_) client_->installationDidErrorith(BrowserBundleErrors::noBundle(appFileURL));
    return;
  }
  auto confined = confineFileSystem(
      {{appFileURL.itemPath(), FolderAccess::read}, {applications_, FolderAccess::readWrite}});
  if (!confined) {
    log.error("Cannot confine the installation: {}", confined.error().localizedDescription());
    if (client_) client_->installationDidErrorith(confined.error());
    return;
  }
  if (confined->confined) {
    log.info("Confined to reading {} and writing beneath {} (Landlock ABI {})",
             appFileURL.itemPath().string(), applications_.string(), confined->abi);
  } else {
    log.error("This kernel has no Landlock: the installation runs unconfined");
  }
  engine_.installOrUpdateFromAppFileURL(appFileURL, skipExistingVersionCheck);
}

}  // namespace lumora
