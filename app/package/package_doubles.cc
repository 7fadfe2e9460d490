/*
 * Stands in for the package unarchiver in tests: each unpacking call reports two fixed progress
 * fractions and then returns a copy of its configurable result, while browser unpacking and
 * removal record their arguments under one mutex.
 */
#include "app/package/package_doubles.h"

namespace lumora::testing {

Result<UnarchivedPackage> FakePackageUnarchiver::unarchiveMainZip(
    const std::filesystem::path&, std::function<void(double)> progress) {
  progress(0.1);
  progress(1.0);
  return zipResult;
}

Result<std::filesystem::path> FakePackageUnarchiver::unarchiveBrowserVia7Z(
    const std::filesystem::path&, const std::filesystem::path&, bool packageVouchedFor,
    std::function<void(double)> progress) {
  {
    std::lock_guard lock(mutex_);
    // Recorded in call order, so packagesVouchedFor()[i] is what the i-th browser unpacking was
    // given.
    vouchedFor_.push_back(packageVouchedFor);
  }
  progress(0.42);
  progress(0.99);
  return appResult;
}

Result<void> FakePackageUnarchiver::removeUnpacked(const std::filesystem::path& zip) {
  std::lock_guard lock(mutex_);
  removed_.push_back(zip);
  return {};
}

std::vector<std::filesystem::path> FakePackageUnarchiver::removedPackages() const {
  std::lock_guard lock(mutex_);
  return removed_;
}

std::vector<bool> FakePackageUnarchiver::packagesVouchedFor() const {
  std::lock_guard lock(mutex_);
  return vouchedFor_;
}

}  // namespace lumora::testing
