#include "app/package/package_doubles.h"

namespace lumora::testing {

Result<UnarchivedPackage> FakePackageUnarchiver::unarchiveMainZip(
    const std::filesystem::path&, std::function<void(double)> progress) {
  progress(0.1);
  progress(1.0);
  return zipResult;
}

Result<std::filesystem::path> FakePackageUnarchiver::unarchiveBrowserVia7Z(
    const std::filesystem::path&, const std::filesystem::path&,
    std::function<void(double)> progress) {
  progress(0.42);
  progress(0.99);
  return appResult;
}

}  // namespace lumora::testing
