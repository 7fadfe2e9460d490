#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/shared/get_latest_response.h"
#include "platform/error/error.h"

namespace lumora {

// What the vendor signed about one release: the answer's build, version and MD5, the processor it
// is for, the package's exact size and SHA-256, and until when the statement holds.
struct ReleaseManifest {
  int64_t BuildId = 0;
  std::string Version;
  std::string Arch;  // "x64" or "arm64"
  uint64_t Size = 0;
  std::string SHA256;  // 64 lower-case hexadecimal digits
  std::string MD5;
  std::chrono::system_clock::time_point Expires;
};

// The manifest of an update server's answer, once it is trusted. In this order: the signature
// verifies, over the manifest's bytes exactly as sent, under one of `trustedKeys` (PEM public
// keys); the manifest is well formed; its BuildId, Version and MD5 are the answer's and its Arch
// is `arch`; it has not expired at `now`. Anything else, a missing manifest or signature too, is
// BrowserLatestMetadataErrors::manifestNotTrusted with the reason.
Result<ReleaseManifest> trustedManifest(const GetLatestResponse& answer,
                                        const std::vector<std::string>& trustedKeys,
                                        std::string_view arch,
                                        std::chrono::system_clock::time_point now);

}  // namespace lumora
