#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/error/error.h"
#include "platform/url/url.h"

namespace lumora {

using ProgressCallback = std::function<void(double)>;

// Why an interface: the pipeline gets the package without knowing the cache or the transfer.
// The real one is BrowserDownloader.
class PackageDownloader {
 public:
  virtual ~PackageDownloader() = default;
  // Blocks until the package lies on disk and gives where; `progress` is called with 0…1 on a
  // transfer thread.
  virtual Result<std::filesystem::path> downloadBrowser(const Url& from, const std::string& md5,
                                                        ProgressCallback progress) = 0;
};

}  // namespace lumora
