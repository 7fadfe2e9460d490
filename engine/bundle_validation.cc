/*
 * Reads a browser bundle's Info.plist through Bundle. validatedBrowserVersion checks, in order,
 * that a bundle is there, that it has an identifier, that the identifier is the browser's, that it
 * has an info dictionary and that it has a short version string. It fails with the case of the
 * first check that does not hold.
 */
#include "engine/bundle_validation.h"

#include <algorithm>
#include <cctype>

#include "engine/browser_bundle_errors.h"
#include "engine/product_constants.h"
#include "platform/bundle/bundle.h"

namespace lumora {
namespace {

// Lowercases byte by byte in the C locale's sense. The cast to unsigned char keeps bytes above
// 0x7F from reaching std::tolower as negative values.
std::string lowercased(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

Result<std::optional<std::string>> browserBundleIdentifier(const Url& bundleURL) {
  auto bundle = Bundle::open(bundleURL);
  if (!bundle) return std::unexpected(BrowserBundleErrors::noBundle(bundleURL));
  // An absent identifier is a success holding nothing, not an error.
  return bundle->bundleIdentifier();
}

Result<std::string> validatedBrowserVersion(const Url& bundleURL) {
  auto bundle = Bundle::open(bundleURL);
  if (!bundle) return std::unexpected(BrowserBundleErrors::noBundle(bundleURL));
  auto identifier = bundle->bundleIdentifier();
  if (!identifier) return std::unexpected(BrowserBundleErrors::noBundleID(bundleURL));
  // Both sides are lowercased, so "ORG.LUMORA.BROWSER" matches; a longer identifier such as
  // "org.lumora.browser.helper" still fails. The error reports the identifier as it was read, with
  // its case kept.
  if (lowercased(*identifier) != lowercased(constants::kBrowserBundleIdentifier)) {
    return std::unexpected(
        BrowserBundleErrors::wrongBundleID(*identifier, constants::kBrowserBundleIdentifier));
  }
  if (!bundle->infoDictionary()) {
    return std::unexpected(BrowserBundleErrors::noInfoDictionary(bundleURL));
  }
  auto version = bundle->stringValue("CFBundleShortVersionString");
  if (!version) {
    return std::unexpected(BrowserBundleErrors::noShortVersionStringInInfoDictionary(bundleURL));
  }
  return *version;
}

}  // namespace lumora
