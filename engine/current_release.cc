/*
 * The checks run in a fixed order: evidence, then the signature over the raw manifest bytes, then
 * JSON shape, expiry and version, so an unverified manifest is never parsed. Every refusal goes
 * through one lambda that logs under BrowserInstaller and wraps the reason in sealBroken for the
 * bundle's file URL. A bundle whose version cannot be validated passes that validation error
 * through unchanged.
 */
#include "engine/current_release.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/browser_bundle_errors.h"
#include "engine/bundle_validation.h"
#include "platform/digest/ed25519_signature.h"
#include "platform/log/logger.h"
#include "platform/text/rfc3339.h"

namespace lumora {
namespace {

std::string withoutBlanks(const std::string& text) {
  std::string kept;
  for (char c : text) {
    // Drops every whitespace byte, so a signature wrapped over several lines still decodes; the
    // cast keeps bytes above 127 from reaching isspace as negative values.
    if (!std::isspace(static_cast<unsigned char>(c))) kept += c;
  }
  return kept;
}

bool signedByOneOf(const ReleaseEvidence& release, const std::vector<std::string>& keys) {
  auto signature = decodeBase64(withoutBlanks(release.signature));
  if (!signature) return false;
  for (const auto& key : keys) {
    auto verified = verifyEd25519(key, release.manifest, *signature);
    // A key that does not verify, or a verification that errors, just moves on to the next key; an
    // empty key list always refuses.
    if (verified && *verified) return true;
  }
  return false;
}

}  // namespace

Result<void> checkCurrentRelease(const std::filesystem::path& bundle,
                                 const std::optional<ReleaseEvidence>& release,
                                 const std::vector<std::string>& trustedKeys, bool allowUnsigned,
                                 std::chrono::system_clock::time_point now) {
  auto refused = [&](const std::string& why) -> Result<void> {
    Logger("BrowserInstaller").error("Refusing {}: {}", bundle.string(), why);
    return std::unexpected(BrowserBundleErrors::sealBroken(Url::fileURL(bundle, true), why));
  };
  if (!release) {
    if (allowUnsigned) return {};
    return refused("no release manifest");
  }
  // The signature first: nothing of the manifest is read before it verified.
  if (!signedByOneOf(*release, trustedKeys)) return refused("release manifest not trusted");
  // Parses without exceptions: malformed JSON yields a discarded value that the check below
  // refuses.
  auto manifest = nlohmann::json::parse(release->manifest, nullptr, false);
  if (manifest.is_discarded() || !manifest.is_object() || !manifest.contains("Version") ||
      !manifest["Version"].is_string() || !manifest.contains("Expires") ||
      !manifest["Expires"].is_string()) {
    return refused("release manifest unreadable");
  }
  auto expires = parseRfc3339(manifest["Expires"].get<std::string>());
  if (!expires) return refused("release manifest unreadable");
  // An expiry equal to now already counts as expired.
  if (*expires <= now) return refused("release manifest expired");
  auto current = manifest["Version"].get<std::string>();
  auto version = validatedBrowserVersion(Url::fileURL(bundle, true));
  if (!version) return std::unexpected(version.error());
  if (*version != current) {
    return refused("version " + *version + " is not the current release " + current);
  }
  return {};
}

}  // namespace lumora
