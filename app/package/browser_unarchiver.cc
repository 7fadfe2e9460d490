#include "app/package/browser_unarchiver.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "app/package/browser_unarchiver_errors.h"
#include "app/package/seven_zip_progress.h"
#include "engine/bundle_links.h"
#include "engine/bundle_seal.h"
#include "engine/bundle_validation.h"
#include "engine/product_constants.h"
#include "platform/filesystem/writeback.h"
#include "platform/log/logger.h"
#include "platform/queue/global_queue.h"
#include "platform/queue/repeating_timer.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUnzipTool = "/usr/bin/unzip";
constexpr auto kTimerInterval = std::chrono::microseconds(1'000'000 / 60);
constexpr double kSyntheticSeconds = 5.0;

const Logger& logger() {
  static const auto* logger = new Logger("BrowserUnarchiver");
  return *logger;
}

// Anything at the path: file, folder or link (even a dangling one, which is not followed).
bool existsAt(const fs::path& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

// A real folder or a regular file at the path itself, never through a symbolic link.
bool isRealFolder(const fs::path& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() == fs::file_type::directory;
}

bool isRealFile(const fs::path& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() == fs::file_type::regular;
}

// The disk space the tree takes, links not followed; what cannot be looked at counts as nothing.
uint64_t diskUsage(const fs::path& folder) {
  uint64_t total = 0;
  std::error_code error;
  struct stat status {};
  if (::lstat(folder.c_str(), &status) == 0) total += static_cast<uint64_t>(status.st_blocks) * 512;
  for (fs::recursive_directory_iterator
           it(folder, fs::directory_options::skip_permission_denied, error),
       end;
       !error && it != end; it.increment(error)) {
    if (::lstat(it->path().c_str(), &status) == 0) {
      total += static_cast<uint64_t>(status.st_blocks) * 512;
    }
  }
  return total;
}

Error tooLarge(const fs::path& archive, uint64_t limit) {
  return PlatformError(
      error_domain::kPosix, EFBIG,
      fmt::format("{} unpacks to more than {} bytes.", archive.filename().string(), limit));
}

Error unarchiverError(BrowserUnarchiverErrors::Case kind) {
  return BrowserUnarchiverErrors(kind);
}

// "<name without extension>-output".
std::string outputFolderName(const fs::path& zip) {
  return zip.stem().string() + "-output";
}

}  // namespace

Result<void> BrowserUnarchiver::removeUnpacked(const fs::path& zip) {
  auto scratch = workingDirectory_();
  if (!scratch) return std::unexpected(scratch.error());
  fs::path output = *scratch / outputFolderName(zip);
  std::error_code error;
  fs::remove_all(output, error);
  if (error) return std::unexpected(posixError(error));
  logger().info("Removed the unpacked package {}", Url::fileURL(output).absoluteString());
  return {};
}

BrowserUnarchiver::BrowserUnarchiver(WorkingDirectoryProvider workingDirectory,
                                     std::shared_ptr<ProcessRunner> runner, SealTrust seal,
                                     UnpackLimit limit)
    : workingDirectory_(std::move(workingDirectory)),
      runner_(std::move(runner)),
      seal_(std::move(seal)),
      limit_(limit) {}

Result<void> BrowserUnarchiver::runUnpacking(const std::string& launchPath,
                                             const std::vector<std::string>& arguments,
                                             OutputHandler standardOutput, const fs::path& archive,
                                             const fs::path& folder) {
  std::error_code error;
  uint64_t archiveSize = fs::file_size(archive, error);
  if (error) archiveSize = 0;
  uint64_t limit = std::max(limit_.floor, limit_.archiveMultiple * archiveSize);
  fs::path written = folder;
  auto over = [written, limit] { return diskUsage(written) > limit; };
  // The tree is walked a few times a second at most: a large bundle has thousands of files.
  auto lastLook = std::make_shared<std::chrono::steady_clock::time_point>();
  auto keepRunning = [over, lastLook] {
    auto now = std::chrono::steady_clock::now();
    if (now - *lastLook < std::chrono::milliseconds(250)) return true;
    *lastLook = now;
    return !over();
  };
  auto ran =
      runner_->runProcess(launchPath, arguments, std::move(standardOutput), nullptr, keepRunning);
  // Checked once more: a fast tool ends before the first look.
  bool exceeded = over();
  if (ran && !exceeded) return {};
  // A failed or runaway unpacking leaves nothing behind to fill the disk.
  fs::remove_all(written, error);
  if (exceeded) {
    logger().error("Unpacking {} went past {} bytes; stopped", archive.filename().string(), limit);
    return std::unexpected(tooLarge(archive, limit));
  }
  return ran;
}

Result<UnarchivedPackage> BrowserUnarchiver::unarchiveMainZip(
    const fs::path& zip, std::function<void(double)> progress) {
  using Case = BrowserUnarchiverErrors::Case;
  logger().info("Unarchiving zip from {}", zip.string());
  if (!zip.string().ends_with(".zip")) {
    return std::unexpected(unarchiverError(Case::noExpectedZIP));
  }
  progress(0.0);
  // The package stays as the cache for the next run: on its way to disk while it is unpacked,
  // not at the installation's sync.
  GlobalQueue::userInitiated().async([zip] { startWriteback(zip); });

  auto scratch = workingDirectory_();
  if (!scratch) return std::unexpected(scratch.error());
  fs::path output = *scratch / outputFolderName(zip);
  logger().info("Unarchiving to {}", Url::fileURL(output).absoluteString());
  if (existsAt(output)) {
    logger().info("Already found output directory. Removing it first");
    std::error_code error;
    fs::remove_all(output, error);
    if (error) return std::unexpected(posixError(error));
  }
  progress(0.1);

  auto started = std::chrono::steady_clock::now();
  RepeatingTimer timer(timerQueue_, kTimerInterval, [progress, started] {
    std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
    progress(0.1 + 0.9 * std::min(elapsed.count() / kSyntheticSeconds, 1.0));
  });
  auto unzipped =
      runUnpacking(kUnzipTool, {"-qq", zip.string(), "-d", output.string()}, nullptr, zip, output);
  // Waits for a tick in flight: no synthetic value comes after this point.
  timer.invalidate();
  if (!unzipped) return std::unexpected(unzipped.error());

  fs::path package = output / "package";
  fs::path sevenZa = package / "7za";
  fs::path browserArchive = package / "browser.7z";
  if (!isRealFolder(package)) {
    return std::unexpected(unarchiverError(Case::zipDoesNotContainPackageDirectory));
  }
  // A link here would make a file anywhere executable and run it.
  if (!isRealFile(sevenZa)) {
    return std::unexpected(unarchiverError(Case::packageDoesNotContain7zaExecutable));
  }
  if (auto made = makeExecutable(sevenZa); !made) return std::unexpected(made.error());
  if (::access(sevenZa.c_str(), X_OK) != 0) {
    return std::unexpected(unarchiverError(Case::couldntMake7zaExecutable));
  }
  if (!isRealFile(browserArchive)) {
    return std::unexpected(unarchiverError(Case::packageDoesNotContainBrowser7z));
  }

  // On its way to disk while 7za keeps the processor busy, not at the installation's sync.
  GlobalQueue::userInitiated().async([browserArchive] { startWriteback(browserArchive); });
  logger().info("Unarchived zip successfully and everything is in the expected places");
  progress(1.0);
  return UnarchivedPackage{sevenZa, browserArchive};
}

Result<fs::path> BrowserUnarchiver::unarchiveBrowserVia7Z(const fs::path& sevenZa,
                                                          const fs::path& browserArchive,
                                                          bool packageVouchedFor,
                                                          std::function<void(double)> progress) {
  logger().info("Unarchiving via 7z");
  // Not removed first: the tool overwrites what it extracts.
  fs::path appOutput = browserArchive.parent_path() / "app";
  // The tool writes into whatever lies there: a link (from the package itself) would lead it
  // out of the working folder.
  if (existsAt(appOutput) && !isRealFolder(appOutput)) {
    return std::unexpected(
        unarchiverError(BrowserUnarchiverErrors::Case::couldntProduceBrowserApp));
  }

  auto extracted = runUnpacking(
      sevenZa.string(), {"x", "-bsp1", "-y", browserArchive.string(), "-o" + appOutput.string()},
      [progress](const std::string& chunk) {
        if (auto fraction = sevenZipProgress(chunk)) progress(*fraction);
      },
      browserArchive, appOutput);
  if (!extracted) {
    // Nothing of the package stays unpacked after a failed extraction: it is often the disk
    // that is full, and the space is the user's. The package itself stays for the next run.
    std::error_code ignored;
    fs::remove_all(browserArchive.parent_path().parent_path(), ignored);
    return std::unexpected(extracted.error());
  }

  fs::path browserApp = appOutput / constants::kBrowserApplicationFileName;
  // A bundle that is a link would be installed from wherever it leads, or as a link.
  if (!isRealFolder(browserApp)) {
    return std::unexpected(
        unarchiverError(BrowserUnarchiverErrors::Case::couldntProduceBrowserApp));
  }
  logger().info("7z successful. Validating that this is a valid {}",
                constants::kBrowserApplicationFileName);
  if (auto version = validatedBrowserVersion(Url::fileURL(browserApp)); !version) {
    return std::unexpected(version.error());
  }
  // A link that leaves the bundle would install whatever it leads to; root refuses such a
  // bundle, and the direct road refuses the same ones.
  if (auto links = checkBundleLinksStayInside(browserApp); !links) {
    return std::unexpected(links.error());
  }
  // What the vendor sealed, and nothing else: a broken or unsealed package fails here, before
  // the install press, with the error root would give it. The files' bytes came from a package
  // whose SHA-256 the vendor signed, when it did: then their digests are not taken a second time.
  if (auto sealed = checkBundleSeal(
          browserApp, seal_.keys, SealedModes::asUnpacked, seal_.allowUnsealed, nullptr,
          packageVouchedFor ? SealedContents::vouchedFor : SealedContents::hashed);
      !sealed) {
    return std::unexpected(sealed.error());
  }
  logger().info("All good");
  return browserApp;
}

}  // namespace lumora
