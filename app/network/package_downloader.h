#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/error/error.h"
#include "platform/url/url.h"

namespace lumora {

// How far a package transfer is: the bytes on disk of the bytes the server announced.
struct DownloadProgress {
  int64_t bytes = 0;
  int64_t totalBytes = 0;  // more than zero

  double ratio() const { return static_cast<double>(bytes) / static_cast<double>(totalBytes); }
  bool operator==(const DownloadProgress&) const = default;
};

using ProgressCallback = std::function<void(const DownloadProgress&)>;

// Why an interface: the pipeline gets the package without knowing the cache or the transfer.
// The real one is BrowserDownloader.
class PackageDownloader {
 public:
  virtual ~PackageDownloader() = default;
  // Blocks until the package lies on disk and gives where; `progress` is called on a transfer
  // thread as the bytes arrive.
  virtual Result<std::filesystem::path> downloadBrowser(const Url& from, const std::string& md5,
                                                        ProgressCallback progress) = 0;
};

}  // namespace lumora
