#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/browser_installer.h"
#include "engine/tree_copy.h"

namespace lumora {

// A check of the copy an installation wrote, before it is swapped in.
using StagedCheck = std::function<Result<void>(const std::filesystem::path& staged)>;

// What the engine may do with the bundle it is handed.
enum class SourceUse {
  // Somebody else's bundle, theirs to keep: it is copied.
  copy,
  // A scratch copy that nothing uses after the installation: where it lies on the destination's
  // file system it is renamed into the staging place instead of copied (none of its bytes is
  // written twice), and renamed back when the installation fails before the swap.
  moveWhenPossible,
};

// Puts a prepared "Lumora Browser.app" into the Applications folder (under the system root): a
// new installation when no valid browser is there, otherwise an update that replaces it unless
// it has the same version. The new copy is written beside the destination and swapped in with
// one atomic rename, so that an installation killed at any moment leaves the complete old or the
// complete new bundle; what it leaves beside it is removed by the next installation.
class BrowserInstallerImpl final : public BrowserInstaller {
 public:
  // `rootCopy`: the copy is made as root from a bundle somebody else supplied (the helper; the
  // installer when it runs as root). Then the source must be a real directory (not a link to
  // one) named "Lumora Browser.app" that does not lie inside the Applications folder, every
  // copied item loses setuid, setgid and group/other write, and the staged copy is validated
  // (identifier, version, links that stay inside) before it is swapped in, so what is installed
  // is what was validated. `copier` copies the bundle (nothing: the real one, clearing those bits
  // for a root copy); tests wrap the real one to make it fail. A root copy that moves its source
  // clears the same bits on it before the move and validates the moved bundle.
  // `installedApplication`: where the browser is installed here, the system's
  // "/Applications/Lumora Browser.app" under the run's system root.
  // `sourceReader`: whose file-system identity every look at the source takes (root installing
  // for a user reads only what that user could read); nothing: this process's own.
  // `stagedCheck`: one more check of a copy this process wrote, before it is swapped in (the
  // helper's: the copy must match the vendor's seal); its error fails the installation.
  explicit BrowserInstallerImpl(std::filesystem::path installedApplication,
                                std::shared_ptr<TreeCopier> copier = nullptr,
                                bool rootCopy = runsAsRoot(), SourceUse sourceUse = SourceUse::copy,
                                std::optional<FileSystemIdentity> sourceReader = std::nullopt,
                                StagedCheck stagedCheck = {});
  static bool runsAsRoot();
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
  Result<void> copyIntoPlace(const Url& source, const Destination& destination,
                             bool replacingInstalled, BrowserInstallerClient* client);
  // Puts the new bundle at `staged`, moved there or copied. Gives the folder it was moved from.
  Result<std::optional<std::filesystem::path>> stage(const Url& source,
                                                     const std::filesystem::path& staged,
                                                     BrowserInstallerClient* client);
  Result<void> checkRootCopySource(const Url& source) const;
  Result<std::string> sourceVersion(const Url& source) const;
  Result<void> checkStagedCopy(const Url& source, const std::filesystem::path& staged) const;
  Result<void> checkStaged(const Url& source, const std::filesystem::path& staged,
                           bool moved) const;

  const std::filesystem::path installedApplication_;
  const bool rootCopy_;
  const SourceUse sourceUse_;
  const std::optional<FileSystemIdentity> sourceReader_;
  const StagedCheck stagedCheck_;
  std::shared_ptr<TreeCopier> copier_;
  std::mutex clientMutex_;
  std::shared_ptr<BrowserInstallerClient> client_;
};

}  // namespace lumora
