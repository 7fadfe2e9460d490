/*
 * Applies trustedManifest with this machine's current clock and, when the build allows, lets a
 * wholly unsigned answer through.
 */
#include "app/network/signed_manifest_trust.h"

#include "platform/log/logger.h"

namespace lumora {

SignedManifestTrust::SignedManifestTrust(std::vector<std::string> trustedKeys, bool allowUnsigned)
    : trustedKeys_(std::move(trustedKeys)), allowUnsigned_(allowUnsigned) {}

Result<std::optional<ReleaseManifest>> SignedManifestTrust::trust(const GetLatestResponse& answer,
                                                                  std::string_view arch) {
  const Logger log("ReleaseTrust");
  // Only an answer lacking both manifest and signature passes here; one with just one of them goes
  // to the full check and is refused there.
  if (allowUnsigned_ && !answer.Manifest && !answer.Signature) {
    log.error("Warning: the answer is not signed: the package is checked by MD5 alone");
    return std::nullopt;
  }
  auto manifest = trustedManifest(answer, trustedKeys_, arch, std::chrono::system_clock::now());
  if (!manifest) return std::unexpected(manifest.error());
  log.info("Signed manifest trusted: {} bytes, SHA-256 {}", manifest->Size, manifest->SHA256);
  return std::optional<ReleaseManifest>(std::move(*manifest));
}

}  // namespace lumora
