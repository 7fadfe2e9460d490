#include "engine/browser_installer_impl.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/browser_bundle_errors.h"
#include "engine/bundle_links.h"
#include "engine/bundle_validation.h"
#include "engine/file_error.h"
#include "engine/leftover_copies.h"
#include "engine/product_constants.h"
#include "engine/staging_names.h"
#include "engine/swap_into_place.h"
#include "engine/tree_removal.h"
#include "platform/filesystem/shared_folders.h"
#include "platform/filesystem/unique_fd.h"
#include "platform/log/logger.h"

namespace lumora {

namespace fs = std::filesystem;

struct BrowserInstallerImpl::Destination {
  fs::path path;
  Url url;
};

namespace {

constexpr auto kProgressInterval = std::chrono::milliseconds(100);

const Logger& log() {
  static const auto* logger = new Logger("BrowserInstaller");
  return *logger;
}

// Installations in one process take turns: they share the destination and the staging names,
// which carry the process id.
std::mutex& installationMutex() {
  static std::mutex mutex;
  return mutex;
}

bool somethingAt(const fs::path& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// A complete copy, checked, gets the installed bundle's mode at its top: everyone may run the
// browser. Until then it was its owner's alone.
Result<void> openToAll(const fs::path& staged) {
  UniqueFd top(::open(staged.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!top || ::fchmod(top.get(), 0755) != 0) {
    return std::unexpected(fileError(errno, "copy", staged.string()));
  }
  return {};
}

// Whether the folder open at `fd` is `ancestor` or lies somewhere below it, by walking up
// through "..": links on the way were followed when it was opened and cannot mislead.
bool liesWithin(int fd, const struct stat& ancestor) {
  UniqueFd current(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
  for (int level = 0; current && level < 4096; ++level) {
    struct stat st;
    if (::fstat(current.get(), &st) != 0) return false;
    if (st.st_dev == ancestor.st_dev && st.st_ino == ancestor.st_ino) return true;
    UniqueFd parent(::openat(current.get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent) return false;
    struct stat parentStat;
    if (::fstat(parent.get(), &parentStat) != 0) return false;
    if (parentStat.st_dev == st.st_dev && parentStat.st_ino == st.st_ino) return false;  // "/"
    current = std::move(parent);
  }
  return false;
}

// Sends bytes copied over the bundle's size, at most every kProgressInterval while the copy
// runs. The copy's end is reported apart, as exactly 1.0, once the copy is in place.
class ProgressReporter {
 public:
  ProgressReporter(BrowserInstallerClient* client, uint64_t total)
      : client_(client), total_(total), last_(std::chrono::steady_clock::now()) {}

  void operator()(uint64_t copied) {
    if (!client_ || copied >= total_) return;
    auto now = std::chrono::steady_clock::now();
    if (now - last_ < kProgressInterval) return;
    last_ = now;
    client_->installationProgressCompletion(static_cast<double>(copied) /
                                            static_cast<double>(total_));
  }

 private:
  BrowserInstallerClient* client_;
  uint64_t total_;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace

BrowserInstallerImpl::BrowserInstallerImpl(fs::path installedApplication,
                                           std::shared_ptr<TreeCopier> copier, bool rootCopy,
                                           SourceUse sourceUse,
                                           std::optional<FileSystemIdentity> sourceReader,
                                           StagedCheck stagedCheck)
    : installedApplication_(std::move(installedApplication)),
      rootCopy_(rootCopy),
      sourceUse_(sourceUse),
      sourceReader_(std::move(sourceReader)),
      stagedCheck_(std::move(stagedCheck)),
      copier_(copier ? std::move(copier)
                     : std::make_shared<PosixTreeCopier>(rootCopy
                                                             ? PosixTreeCopier::Modes::rootInstalled
                                                             : PosixTreeCopier::Modes::asTheyAre,
                                                         sourceReader_)) {}

bool BrowserInstallerImpl::runsAsRoot() {
  return ::geteuid() == 0;
}

Result<std::optional<fs::path>> BrowserInstallerImpl::stage(const Url& source,
                                                            const fs::path& staged,
                                                            BrowserInstallerClient* client) {
  if (sourceUse_ == SourceUse::moveWhenPossible) {
    // Only the folder itself moves, never a link to it: a link would be installed as a link.
    fs::path folder = source.itemPath();
    struct stat st;
    if (::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
      // Cleared while the bundle still lies in the installer's own folder, before anyone else
      // can reach it beside the destination.
      if (rootCopy_) {
        if (auto cleared = applyRootInstalledModes(folder); !cleared) {
          return std::unexpected(cleared.error());
        }
      }
      auto moved = copier_->moveTree(folder, staged);
      if (moved) {
        log().info("Moved the prepared app to {} instead of copying it", staged.string());
        return folder;
      }
      log().info("Copying instead of moving: {}", moved.error().localizedDescription());
    }
  }
  const fs::path sourcePath = source.filePath();
  auto total = treeByteSize(sourcePath, sourceReader_);
  if (!total) return std::unexpected(total.error());
  ProgressReporter reporter(client, *total);
  if (auto copied = copier_->copyTree(sourcePath, staged, std::ref(reporter)); !copied) {
    return std::unexpected(copied.error());
  }
  return std::nullopt;
}

Result<void> BrowserInstallerImpl::checkRootCopySource(const Url& source) const {
  fs::path path = source.itemPath();
  if (path.filename() != constants::kBrowserApplicationFileName) {
    log().error("Refusing to install from {}: not a {}", source.absoluteString(),
                constants::kBrowserApplicationFileName);
    return std::unexpected(BrowserBundleErrors::noBundle(source));
  }
  ActingAs reader(sourceReader_);
  UniqueFd folder(
      reader.ok() ? ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1);
  if (!folder) {
    log().error("Refusing to install from {}: not a real directory", source.absoluteString());
    return std::unexpected(BrowserBundleErrors::noBundle(source));
  }
  // Copying a folder that holds the copy would never end.
  struct stat applications;
  if (::stat(installedApplication_.parent_path().c_str(), &applications) == 0 &&
      liesWithin(folder.get(), applications)) {
    log().error("Refusing to install from {}: it lies inside {}", source.absoluteString(),
                installedApplication_.parent_path().string());
    return std::unexpected(BrowserBundleErrors::noBundle(source));
  }
  return {};
}

Result<std::string> BrowserInstallerImpl::sourceVersion(const Url& source) const {
  ActingAs reader(sourceReader_);
  if (!reader.ok()) return std::unexpected(BrowserBundleErrors::noBundle(source));
  return validatedBrowserVersion(source);
}

// The staged copy must be the browser, of the version the source has now: a source changed
// during the copy fails here instead of being installed unchecked.
Result<void> BrowserInstallerImpl::checkStagedCopy(const Url& source,
                                                   const fs::path& staged) const {
  auto stagedVersion = validatedBrowserVersion(Url::fileURL(staged, true));
  if (!stagedVersion) return std::unexpected(stagedVersion.error());
  auto currentVersion = sourceVersion(source);
  if (!currentVersion) return std::unexpected(currentVersion.error());
  if (*stagedVersion != *currentVersion) {
    return std::unexpected(PlatformError(error_domain::kCocoa, cocoa_error::kFileWriteUnknown,
                                         "The copy of " + source.absoluteString() +
                                             " has version " + *stagedVersion +
                                             ", the bundle now has " + *currentVersion));
  }
  return {};
}

// What is installed is what was validated: a moved bundle or a user's copy is validated where it
// now lies, a root copy also against the source's version as it is now.
Result<void> BrowserInstallerImpl::checkStaged(const Url& source, const fs::path& staged,
                                               bool moved) const {
  if (auto links = checkBundleLinksStayInside(staged); !links) return links;
  // The copy this process wrote, which no user can change any more, is what is checked.
  if (stagedCheck_ && !moved) {
    if (auto checked = stagedCheck_(staged); !checked) return checked;
  }
  if (rootCopy_ && !moved) return checkStagedCopy(source, staged);
  // A bundle moved from the working folder, or a user's own copy, is validated where it now
  // lies: whatever replaced the unpacked one meanwhile is not installed unchecked.
  auto version = validatedBrowserVersion(Url::fileURL(staged, true));
  if (!version) return std::unexpected(version.error());
  return {};
}

void BrowserInstallerImpl::setClient(std::shared_ptr<BrowserInstallerClient> client) {
  std::lock_guard lock(clientMutex_);
  client_ = std::move(client);
}

void BrowserInstallerImpl::installOrUpdateFromAppFileURL(const Url& appFileURL,
                                                         bool skipExistingVersionCheck) {
  std::lock_guard turn(installationMutex());
  std::shared_ptr<BrowserInstallerClient> client;
  {
    std::lock_guard lock(clientMutex_);
    client = client_;
  }
  log().info("Will try to install Browser from {}", appFileURL.absoluteString());
  if (rootCopy_) {
    if (auto checked = checkRootCopySource(appFileURL); !checked) {
      if (client) client->installationDidErrorith(checked.error());
      return;
    }
  }

  Destination destination{installedApplication_, Url::fileURL(installedApplication_, true)};
  removeLeftoverCopies(destination.path);

  // Something that is not a valid browser counts as no installation (and is replaced).
  bool installed = somethingAt(destination.path) && validatedBrowserVersion(destination.url);
  if (!installed) {
    auto copied = copyIntoPlace(appFileURL, destination, false, client.get());
    if (!copied) {
      if (client) client->installationDidErrorith(copied.error());
      return;
    }
    if (client) client->installationDidFinishWithNewInstallTo(destination.url);
    return;
  }
  auto updated = update(destination, appFileURL, skipExistingVersionCheck, client.get());
  if (!updated) {
    if (client) client->installationDidErrorith(updated.error());
    return;
  }
  if (client) client->installationDidFinishWithReInstallTo(destination.url);
}

Result<void> BrowserInstallerImpl::update(const Destination& destination, const Url& source,
                                          bool skipExistingVersionCheck,
                                          BrowserInstallerClient* client) {
  auto installedVersion = validatedBrowserVersion(destination.url);
  if (!installedVersion) return std::unexpected(installedVersion.error());
  auto newVersion = sourceVersion(source);
  if (!newVersion) return std::unexpected(newVersion.error());
  log().info("Performing update from {} to {}", *installedVersion, *newVersion);

  if (skipExistingVersionCheck) {
    log().info("Skipping version check");
  } else if (*installedVersion == *newVersion) {
    // Versions have no order: any difference, a lower version included, replaces.
    log().info("Skipping update because it's the exact same version, {}", *newVersion);
    return {};
  }
  log().info("Performing update via replace from {} to {}", source.absoluteString(),
             destination.url.absoluteString());
  return copyIntoPlace(source, destination, true, client);
}

// The source arrives as a file URL (it may have crossed from the installer), which the messages
// print; the copy works on its path.
Result<void> BrowserInstallerImpl::copyIntoPlace(const Url& source, const Destination& destination,
                                                 bool replacingInstalled,
                                                 BrowserInstallerClient* client) {
  const std::string& destinationText = destination.url.absoluteString();
  if (!replacingInstalled && somethingAt(destination.path)) {
    log().info("Will try to remove already found browser app installed at {}", destinationText);
  }
  log().info("Copying app to {}", destinationText);

  fs::path folder = destination.path.parent_path();
  fs::path staged = staging_names::stagingPath(destination.path, ::getpid());
  // Under a system root of its own (tests, the demo) the folder may not exist yet.
  if (auto made = makeSharedFolders(folder); !made) return made;

  auto movedFrom = stage(source, staged, client);
  Result<std::optional<fs::path>> placed;
  if (!movedFrom) {
    placed = std::unexpected(movedFrom.error());
  } else if (auto checked = checkStaged(source, staged, movedFrom->has_value()); !checked) {
    placed = std::unexpected(checked.error());
  } else if (auto opened = openToAll(staged); !opened) {
    placed = std::unexpected(opened.error());
  } else if (auto synced = movedFrom->has_value() ? syncFileSystemOf(folder) : Result<void>();
             !synced) {
    // A copy is on disk once copyTree returns; a moved bundle is what the unpacking wrote, which
    // may not have reached the disk yet.
    placed = std::unexpected(synced.error());
  } else {
    placed = swapIntoPlace(staged, destination.path);
  }
  if (!placed) {
    // Nothing was swapped: the destination is as it was. A moved bundle goes back to where it
    // came from; an unfinished copy goes.
    if (movedFrom && *movedFrom) {
      const fs::path& origin = **movedFrom;
      if (::rename(staged.c_str(), origin.c_str()) == 0) return std::unexpected(placed.error());
      log().error("Could not move the app back to {}: {}", origin.string(), std::strerror(errno));
    }
    if (auto removed = removeTree(staged); !removed) {
      log().error("Could not remove the unfinished copy at {}: {}", staged.string(),
                  removed.error().localizedDescription());
    }
    return std::unexpected(placed.error());
  }
  log().info("Copied at {}", destinationText);
  if (client) client->installationProgressCompletion(1.0);

  if (const auto& replaced = *placed) {
    // The new copy is installed whatever happens here; a copy that stays is a left-over that the
    // next installation removes.
    if (auto removed = removeTree(*replaced); !removed) {
      log().error("Could not remove the old app at {}: {}", replaced->string(),
                  removed.error().localizedDescription());
    } else if (replacingInstalled) {
      log().info("Removed old app");
    }
  }
  return {};
}

}  // namespace lumora
