#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/shared/download_progress.h"
#include "platform/error/error.h"
#include "platform/url/url.h"

namespace lumora {

using ProgressCallback = std::function<void(const DownloadProgress&)>;

// What the package must be: the update answer's MD5 and, where the vendor signed a manifest for
// it, its exact size and SHA-256. A package known by its MD5 alone converts from the digest.
struct ExpectedPackage {
  ExpectedPackage(std::string md5) : md5(std::move(md5)) {}  // NOLINT: an MD5 alone is enough
  ExpectedPackage(std::string md5, uint64_t size, std::string sha256)
      : md5(std::move(md5)), size(size), sha256(std::move(sha256)) {}

  std::string md5;
  std::optional<uint64_t> size;
  std::optional<std::string> sha256;
};

// Why an interface: the pipeline gets the package without knowing the cache or the transfer.
// The real one is BrowserDownloader.
class PackageDownloader {
 public:
  virtual ~PackageDownloader() = default;
  // Blocks until the package lies on disk and gives where; `progress` is called on a transfer
  // thread as the bytes arrive.
  virtual Result<std::filesystem::path> downloadBrowser(const Url& from,
                                                        const ExpectedPackage& expected,
                                                        ProgressCallback progress) = 0;
};

}  // namespace lumora
