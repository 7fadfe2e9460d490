#pragma once

#include <string>
#include <vector>

#include "app/network/release_trust.h"

namespace lumora {

// Trusts answers whose manifest is signed by one of the vendor's keys (trustedManifest), as the
// clock says now. With `allowUnsigned`, an answer without a manifest and signature is let
// through with a warning: its package is then checked by MD5 alone.
class SignedManifestTrust final : public ReleaseTrust {
 public:
  SignedManifestTrust(std::vector<std::string> trustedKeys, bool allowUnsigned);

  Result<std::optional<ReleaseManifest>> trust(const GetLatestResponse& answer,
                                               std::string_view arch) override;

 private:
  const std::vector<std::string> trustedKeys_;
  const bool allowUnsigned_;
};

}  // namespace lumora
