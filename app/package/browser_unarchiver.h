#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/package/file_utilities.h"
#include "app/package/package_unarchiver.h"
#include "app/shared/process_runner.h"
#include "engine/bundle_seal.h"
#include "platform/queue/serial_queue.h"

namespace lumora {

// What each unpacking step may write: max(floor, archiveMultiple × the size of the archive it
// unpacks). A package that unpacks to more (a "zip bomb") fails, and what it wrote is removed.
struct UnpackLimit {
  uint64_t archiveMultiple = 32;
  uint64_t floor = uint64_t{256} << 20;
};

// Turns the downloaded package ZIP into a validated "Lumora Browser.app": unzip into
// <scratch>/<zip name>-output, check package/7za and package/browser.7z, then let that 7za
// extract the bundle into package/app and validate it. Logs in category "BrowserUnarchiver".
// Everything in the package is untrusted: package/, 7za, browser.7z, package/app and the bundle
// must be real folders and files (a symbolic link counts as missing), so that nothing is run,
// written or installed outside the working folder.
class BrowserUnarchiver final : public PackageUnarchiver {
 public:
  using WorkingDirectoryProvider = std::function<Result<std::filesystem::path>()>;

  using UnpackLimit = lumora::UnpackLimit;

  using SealTrust = lumora::SealTrust;

  // `workingDirectory` gives the scratch folder (created if missing); `runner` runs unzip and
  // 7za; `seal` says whose seal the unpacked bundle must carry.
  BrowserUnarchiver(WorkingDirectoryProvider workingDirectory,
                    std::shared_ptr<ProcessRunner> runner, SealTrust seal, UnpackLimit limit = {});

  // Progress: 0.0 and 0.1 on the caller's thread, then a synthetic 0.1 → 1.0 over five seconds
  // from the unarchiver's timer queue while unzip runs, then 1.0 on the caller's thread.
  Result<UnarchivedPackage> unarchiveMainZip(const std::filesystem::path& zip,
                                             std::function<void(double)> progress) override;
  // Progress: the tool's own percentages, on its output reader thread.
  Result<std::filesystem::path> unarchiveBrowserVia7Z(
      const std::filesystem::path& sevenZa, const std::filesystem::path& browserArchive,
      bool packageVouchedFor, std::function<void(double)> progress) override;
  // Removes <scratch>/<zip name>-output.
  Result<void> removeUnpacked(const std::filesystem::path& zip) override;

 private:
  // Runs a tool that writes below `folder`: ended once the folder holds more than the limit for
  // `archive`, and then (or when it failed) the folder is removed.
  Result<void> runUnpacking(const std::string& launchPath,
                            const std::vector<std::string>& arguments, OutputHandler standardOutput,
                            const std::filesystem::path& archive,
                            const std::filesystem::path& folder);

  WorkingDirectoryProvider workingDirectory_;
  std::shared_ptr<ProcessRunner> runner_;
  const SealTrust seal_;
  const UnpackLimit limit_;
  // The synthetic unzip progress ticks here: the calling thread is blocked in the tool's wait.
  SerialQueue timerQueue_{"org.lumora.webinstaller.browserunarchiver.progress"};
};

}  // namespace lumora
