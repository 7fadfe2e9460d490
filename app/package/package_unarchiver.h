#pragma once

#include <functional>

#include "platform/error/error.h"
#include "platform/url/url.h"

namespace lumora {

// What the ZIP step leaves: the package's own 7za and the browser archive beside it.
struct UnarchivedPackage {
  Url sevenZaExecutable;
  Url browserArchive;
};

// Why an interface: the pipeline unpacks the package without knowing the tools. The real one
// is BrowserUnarchiver.
class PackageUnarchiver {
 public:
  virtual ~PackageUnarchiver() = default;
  virtual Result<UnarchivedPackage> unarchiveMainZip(const Url& zip,
                                                     std::function<void(double)> progress) = 0;
  // Gives the validated browser application.
  virtual Result<Url> unarchiveBrowserVia7Z(const Url& sevenZa, const Url& browserArchive,
                                            std::function<void(double)> progress) = 0;
};

}  // namespace lumora
