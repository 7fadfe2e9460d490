#include "app/package/browser_unarchiver.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "app/package/seven_zip_progress.h"
#include "engine/browser_errors.h"
#include "engine/bundle_validation.h"
#include "engine/product_constants.h"
#include "platform/log/logger.h"
#include "platform/queue/repeating_timer.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kUnzipTool = "/usr/bin/unzip";
constexpr auto kTimerInterval = std::chrono::microseconds(1'000'000 / 60);
constexpr double kSyntheticSeconds = 5.0;

const Logger& logger() {
  static const Logger logger("BrowserUnarchiver");
  return logger;
}

// Anything at the path, file or folder alike (a dangling link counts as nothing).
bool existsAt(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

Error unarchiverError(BrowserUnarchiverErrors::Case kind) {
  return BrowserUnarchiverErrors(kind);
}

// "<name without extension>-output".
std::string outputFolderName(const fs::path& zip) {
  return zip.stem().string() + "-output";
}

}  // namespace

BrowserUnarchiver::BrowserUnarchiver(WorkingDirectoryProvider workingDirectory,
                                     std::shared_ptr<ProcessRunner> runner)
    : workingDirectory_(std::move(workingDirectory)), runner_(std::move(runner)) {}

Result<UnarchivedPackage> BrowserUnarchiver::unarchiveMainZip(
    const fs::path& zip, std::function<void(double)> progress) {
  using Case = BrowserUnarchiverErrors::Case;
  logger().info("Unarchiving zip from {}", zip.string());
  if (!zip.string().ends_with(".zip")) {
    return std::unexpected(unarchiverError(Case::noExpectedZIP));
  }
  progress(0.0);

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
  auto unzipped = runner_->runProcess(kUnzipTool, {"-qq", zip.string(), "-d", output.string()},
                                      nullptr, nullptr);
  // Waits for a tick in flight: no synthetic value comes after this point.
  timer.invalidate();
  if (!unzipped) return std::unexpected(unzipped.error());

  fs::path package = output / "package";
  fs::path sevenZa = package / "7za";
  fs::path browserArchive = package / "browser.7z";
  if (!existsAt(package)) {
    return std::unexpected(unarchiverError(Case::zipDoesNotContainPackageDirectory));
  }
  if (!existsAt(sevenZa)) {
    return std::unexpected(unarchiverError(Case::packageDoesNotContain7zaExecutable));
  }
  if (auto made = makeExecutable(sevenZa); !made) return std::unexpected(made.error());
  if (::access(sevenZa.c_str(), X_OK) != 0) {
    return std::unexpected(unarchiverError(Case::couldntMake7zaExecutable));
  }
  if (!existsAt(browserArchive)) {
    return std::unexpected(unarchiverError(Case::packageDoesNotContainBrowser7z));
  }

  logger().info("Unarchived zip successfully and everything is in the expected places");
  progress(1.0);
  return UnarchivedPackage{sevenZa, browserArchive};
}

Result<fs::path> BrowserUnarchiver::unarchiveBrowserVia7Z(const fs::path& sevenZa,
                                                          const fs::path& browserArchive,
                                                          std::function<void(double)> progress) {
  logger().info("Unarchiving via 7z");
  // Not removed first: the tool overwrites what it extracts.
  fs::path appOutput = browserArchive.parent_path() / "app";

  auto extracted = runner_->runProcess(
      sevenZa.string(), {"x", "-bsp1", "-y", browserArchive.string(), "-o" + appOutput.string()},
      [progress](const std::string& chunk) {
        if (auto fraction = sevenZipProgress(chunk)) progress(*fraction);
      },
      nullptr);
  if (!extracted) return std::unexpected(extracted.error());

  fs::path browserApp = appOutput / constants::kBrowserApplicationFileName;
  if (!existsAt(browserApp)) {
    return std::unexpected(
        unarchiverError(BrowserUnarchiverErrors::Case::couldntProduceBrowserApp));
  }
  logger().info("7z successful. Validating that this is a valid {}",
                constants::kBrowserApplicationFileName);
  if (auto version = validatedBrowserVersion(Url::fileURL(browserApp)); !version) {
    return std::unexpected(version.error());
  }
  logger().info("All good");
  return browserApp;
}

}  // namespace lumora
