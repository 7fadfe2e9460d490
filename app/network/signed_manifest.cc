/*
 * Decides whether an update answer's manifest is trusted, checking in a fixed order and stopping
 * at the first failure. The Ed25519 signature over the manifest's exact bytes must verify under
 * some trusted key. Then the JSON fields must be present and well formed, and the manifest must
 * agree with the answer, the processor and the clock. Every refusal is manifestNotTrusted with a
 * readable reason, and that text alone tells the failures apart.
 */
#include "app/network/signed_manifest.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "app/network/bounded_json.h"
#include "app/network/browser_latest_metadata_errors.h"
#include "platform/digest/ed25519_signature.h"
#include "platform/text/rfc3339.h"

namespace lumora {
namespace {

std::unexpected<Error> notTrusted(std::string reason) {
  return std::unexpected(Error(BrowserLatestMetadataErrors::manifestNotTrusted(std::move(reason))));
}

// Needs exactly `length` characters, each a digit or a lower-case a to f; upper-case hex is
// refused.
bool isLowerHex(std::string_view text, size_t length) {
  if (text.size() != length) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

// The signature verifies under one of the keys.
Result<void> checkSignature(const std::string& manifest, const std::string& signatureText,
                            const std::vector<std::string>& trustedKeys) {
  auto signature = decodeBase64(signatureText);
  // An Ed25519 signature is 64 bytes, so text that fails to decode or has another length is
  // refused before any key is tried.
  if (!signature || signature->size() != 64) {
    return notTrusted("the signature is not a base64 Ed25519 signature");
  }
  for (const auto& key : trustedKeys) {
    // A key that cannot verify at all is skipped like one that says no, and an empty key list
    // always ends in refusal.
    auto verified = verifyEd25519(key, manifest, *signature);
    if (verified && *verified) return {};
  }
  return notTrusted("the signature is not the manifest's under any trusted vendor key");
}

Result<ReleaseManifest> parseManifest(const std::string& text) {
  auto json = parseBoundedJson(text);
  auto malformed = [](std::string_view what) {
    return notTrusted(fmt::format("the manifest has no valid {}", what));
  };
  if (json.is_discarded() || !json.is_object()) return notTrusted("the manifest is not a document");
  ReleaseManifest manifest;
  auto field = [&](const char* key) -> const nlohmann::json* {
    auto found = json.find(key);
    return found == json.end() ? nullptr : &*found;
  };
  auto buildId = field("BuildId");
  if (!buildId || !buildId->is_number_integer()) return malformed("BuildId");
  manifest.BuildId = buildId->get<int64_t>();
  auto size = field("Size");
  // A negative or fractional Size fails is_number_unsigned, so only a non-negative integer passes.
  if (!size || !size->is_number_unsigned()) return malformed("Size");
  manifest.Size = size->get<uint64_t>();
  for (auto [key, target] : {std::pair{"Version", &manifest.Version},
                             {"Arch", &manifest.Arch},
                             {"SHA256", &manifest.SHA256},
                             {"MD5", &manifest.MD5}}) {
    auto value = field(key);
    // The first missing or non-string field names the error. MD5's form is not checked here; it is
    // only compared with the answer later.
    if (!value || !value->is_string()) return malformed(key);
    *target = value->get<std::string>();
  }
  if (manifest.Arch != "x64" && manifest.Arch != "arm64") return malformed("Arch");
  if (!isLowerHex(manifest.SHA256, 64)) return malformed("SHA256");
  auto expires = field("Expires");
  auto moment =
      expires && expires->is_string() ? parseRfc3339(expires->get<std::string>()) : std::nullopt;
  if (!moment) return malformed("Expires");
  manifest.Expires = *moment;
  return manifest;
}

// The manifest speaks of the answer's package, for this processor, and still holds.
Result<void> checkAgainstAnswer(const ReleaseManifest& manifest, const GetLatestResponse& answer,
                                std::string_view arch, std::chrono::system_clock::time_point now) {
  auto differs = [](const char* key, const auto& signed_, const auto& answered) {
    return notTrusted(
        fmt::format("the manifest's {} {} is not the answer's {}", key, signed_, answered));
  };
  // Only BuildId, Version and MD5 are compared with the answer; Size and SHA256 come solely from
  // the manifest.
  if (manifest.BuildId != answer.BuildId)
    return differs("BuildId", manifest.BuildId, answer.BuildId);
  if (manifest.Version != answer.Version)
    return differs("Version", manifest.Version, answer.Version);
  if (manifest.MD5 != answer.MD5) return differs("MD5", manifest.MD5, answer.MD5);
  if (manifest.Arch != arch) {
    return notTrusted(
        fmt::format("the manifest is for {} processors, this one is {}", manifest.Arch, arch));
  }
  // An Expires equal to now already counts as expired.
  if (manifest.Expires <= now) {
    return notTrusted(fmt::format("the manifest expired at {}; this machine's clock says {}",
                                  rfc3339(manifest.Expires), rfc3339(now)));
  }
  return {};
}

}  // namespace

Result<ReleaseManifest> trustedManifest(const GetLatestResponse& answer,
                                        const std::vector<std::string>& trustedKeys,
                                        std::string_view arch,
                                        std::chrono::system_clock::time_point now) {
  if (!answer.Manifest) return notTrusted("the answer has no manifest");
  if (!answer.Signature) return notTrusted("the answer has no signature");
  // The signature is checked before parsing, so bytes no trusted key signed are never read as
  // JSON.
  if (auto signedByVendor = checkSignature(*answer.Manifest, *answer.Signature, trustedKeys);
      !signedByVendor) {
    return std::unexpected(signedByVendor.error());
  }
  auto manifest = parseManifest(*answer.Manifest);
  if (!manifest) return manifest;
  if (auto fits = checkAgainstAnswer(*manifest, answer, arch, now); !fits) {
    return std::unexpected(fits.error());
  }
  return manifest;
}

}  // namespace lumora
