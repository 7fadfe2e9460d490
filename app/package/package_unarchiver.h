#pragma once

#include <filesystem>
#include <functional>

#include "platform/error/error.h"

namespace lumora {

// What the ZIP step leaves: the package's own 7za and the browser archive beside it.
struct UnarchivedPackage {
  std::filesystem::path sevenZaExecutable;
  std::filesystem::path browserArchive;
};

// Why an interface: the pipeline unpacks the package without knowing the tools. The real one
// is BrowserUnarchiver.
class PackageUnarchiver {
 public:
  virtual ~PackageUnarchiver() = default;
  virtual Result<UnarchivedPackage> unarchiveMainZip(const std::filesystem::path& zip,
                                                     std::function<void(double)> progress) = 0;
  // Gives the validated browser application, checked against its seal. `packageVouchedFor`: the
  // package was the one the vendor's signed manifest describes (its SHA-256 and size), so the
  // bytes unpacked from it are the vendor's and the seal's file digests are not taken again.
  virtual Result<std::filesystem::path> unarchiveBrowserVia7Z(
      const std::filesystem::path& sevenZa, const std::filesystem::path& browserArchive,
      bool packageVouchedFor, std::function<void(double)> progress) = 0;
  // Removes what unpacking the package left (its 7za, the browser archive, the extracted
  // bundle); the package itself stays for the next run to reuse.
  virtual Result<void> removeUnpacked(const std::filesystem::path& zip) = 0;
};

}  // namespace lumora
