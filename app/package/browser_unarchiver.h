#pragma once

#include <functional>
#include <memory>

#include "app/package/file_utilities.h"
#include "app/package/package_unarchiver.h"
#include "app/package/process_runner.h"
#include "platform/queue/serial_queue.h"

namespace lumora {

// Turns the downloaded package ZIP into a validated "Lumora Browser.app": unzip into
// <scratch>/<zip name>-output, check package/7za and package/browser.7z, then let that 7za
// extract the bundle into package/app and validate it. Logs in category "BrowserUnarchiver".
class BrowserUnarchiver final : public PackageUnarchiver {
 public:
  using WorkingDirectoryProvider = std::function<Result<std::filesystem::path>()>;

  // `workingDirectory` gives the scratch folder (created if missing); `runner` runs unzip and
  // 7za.
  BrowserUnarchiver(WorkingDirectoryProvider workingDirectory,
                    std::shared_ptr<ProcessRunner> runner);

  // Progress: 0.0 and 0.1 on the caller's thread, then a synthetic 0.1 → 1.0 over five seconds
  // from the unarchiver's timer queue while unzip runs, then 1.0 on the caller's thread.
  Result<UnarchivedPackage> unarchiveMainZip(const std::filesystem::path& zip,
                                             std::function<void(double)> progress) override;
  // Progress: the tool's own percentages, on its output reader thread.
  Result<std::filesystem::path> unarchiveBrowserVia7Z(
      const std::filesystem::path& sevenZa, const std::filesystem::path& browserArchive,
      std::function<void(double)> progress) override;

 private:
  WorkingDirectoryProvider workingDirectory_;
  std::shared_ptr<ProcessRunner> runner_;
  // The synthetic unzip progress ticks here: the calling thread is blocked in the tool's wait.
  SerialQueue timerQueue_{"org.lumora.webinstaller.browserunarchiver.progress"};
};

}  // namespace lumora
