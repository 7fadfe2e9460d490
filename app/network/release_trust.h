#pragma once

#include <optional>
#include <string_view>

#include "app/network/signed_manifest.h"
#include "app/shared/get_latest_response.h"
#include "platform/error/error.h"

namespace lumora {

// Why an interface: the pipeline asks whether the update server's answer is the vendor's before
// it downloads anything, without knowing keys or clocks. The real one is SignedManifestTrust.
class ReleaseTrust {
 public:
  virtual ~ReleaseTrust() = default;
  // The answer's signed manifest for a processor of `arch` ("x64", "arm64"); nothing when the
  // build accepts unsigned answers and this one is; the error of an answer not trusted.
  virtual Result<std::optional<ReleaseManifest>> trust(const GetLatestResponse& answer,
                                                       std::string_view arch) = 0;
};

}  // namespace lumora
