#pragma once

#include <memory>
#include <mutex>

#include "engine/browser_installer.h"
#include "engine/tree_copy.h"

namespace lumora {

// Puts a prepared "Lumora Browser.app" into the Applications folder (under the system root): a
// new installation when no valid browser is there, otherwise an update that replaces it unless
// it has the same version. The new copy is written beside the destination and swapped in with
// one atomic rename, so that an installation killed at any moment leaves the complete old or the
// complete new bundle; what it leaves beside it is removed by the next installation.
class BrowserInstallerImpl final : public BrowserInstaller {
 public:
  // `copier` copies the bundle; tests wrap the real one to make it fail.
  explicit BrowserInstallerImpl(
      std::shared_ptr<TreeCopier> copier = std::make_shared<PosixTreeCopier>());
  BrowserInstallerImpl(const BrowserInstallerImpl&) = delete;
  BrowserInstallerImpl& operator=(const BrowserInstallerImpl&) = delete;

  // Set by the owner before an installation starts; held strongly. Without a client the engine
  // still installs but reports nothing.
  void setClient(std::shared_ptr<BrowserInstallerClient> client);

  // Runs on the calling thread, which also receives every client message.
  void installOrUpdateFromAppFileURL(const Url& appFileURL, bool skipExistingVersionCheck) override;

 private:
  struct Destination;
  // `source` is the URL as it arrived, which the log prints.
  Result<void> update(const Destination& destination, const Url& source,
                      bool skipExistingVersionCheck, BrowserInstallerClient* client);
  Result<void> copyIntoPlace(const std::filesystem::path& source, const Destination& destination,
                             bool replacingInstalled, BrowserInstallerClient* client);

  std::shared_ptr<TreeCopier> copier_;
  std::mutex clientMutex_;
  std::shared_ptr<BrowserInstallerClient> client_;
};

}  // namespace lumora
