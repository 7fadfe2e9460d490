/*
 * Declares a fake PackageUnarchiver whose results are public fields a test sets beforehand, and
 * which records each removal and each vouching flag for later inspection.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/package/package_unarchiver.h"

// Test doubles of this folder's interfaces.
namespace lumora::testing {

class FakePackageUnarchiver : public PackageUnarchiver {
 public:
  Result<UnarchivedPackage> unarchiveMainZip(const std::filesystem::path& zip,
                                             std::function<void(double)> progress) override;
  Result<std::filesystem::path> unarchiveBrowserVia7Z(
      const std::filesystem::path& sevenZa, const std::filesystem::path& archive,
      bool packageVouchedFor, std::function<void(double)> progress) override;
  Result<void> removeUnpacked(const std::filesystem::path& zip) override;
  std::vector<std::filesystem::path> removedPackages() const;
  // What each unpacking of the browser was told of the package.
  std::vector<bool> packagesVouchedFor() const;

  // Every unarchiveMainZip call returns a copy of this, so assigning an error here makes each
  // later call fail with it.
  Result<UnarchivedPackage> zipResult =
      UnarchivedPackage{"/tmp/out/package/7za", "/tmp/out/package/browser.7z"};
  // Returned the same way by every unarchiveBrowserVia7Z call, after that call has recorded its
  // flag.
  Result<std::filesystem::path> appResult =
      std::filesystem::path("/tmp/out/package/app/Lumora Browser.app");

 private:
  // Mutable so the const accessors can lock it; it guards both recorded lists.
  mutable std::mutex mutex_;
  std::vector<std::filesystem::path> removed_;
  std::vector<bool> vouchedFor_;
};

}  // namespace lumora::testing
