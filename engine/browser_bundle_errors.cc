/*
 * Builds the bundle-inspection errors and their English descriptions: each factory stores a case
 * with either a bundle URL or the got and expected strings, and errorDescription appends those
 * fields to a fixed per-case prefix taken from a private switch. wrongBundleID carries no URL, so
 * its description is the only one that never reads url_; every other case dereferences it.
 */
#include "engine/browser_bundle_errors.h"

#include <string_view>

namespace lumora {
namespace {

std::string_view description(BrowserBundleErrors::Case kind) {
  using C = BrowserBundleErrors::Case;
  switch (kind) {
    case C::noBundle:
      return "BundleError: No bundle at ";
    case C::noBundleID:
      return "BundleError: No bundle ID for bundle at ";
    case C::wrongBundleID:
      return "BundleError: Wrong bundle ID. Got '";
    case C::noInfoDictionary:
      return "BundleError: No info dictionary for bundle at ";
    case C::noShortVersionStringInInfoDictionary:
      return "BundleError: No short version string in info dictionary for bundle at ";
    case C::sealBroken:
      return "BundleError: Bundle does not match its seal at ";
  }
  // Reached only for a value outside the enum, as every case returns above.
  return "";
}

}  // namespace

BrowserBundleErrors BrowserBundleErrors::noBundle(Url at) {
  return BrowserBundleErrors(Case::noBundle, std::move(at));
}

BrowserBundleErrors BrowserBundleErrors::noBundleID(Url forBundleAt) {
  return BrowserBundleErrors(Case::noBundleID, std::move(forBundleAt));
}

BrowserBundleErrors BrowserBundleErrors::wrongBundleID(std::string got, std::string expected) {
  // No URL is kept for this case; the two ids carry the whole message.
  BrowserBundleErrors value(Case::wrongBundleID, std::nullopt);
  value.got_ = std::move(got);
  value.expected_ = std::move(expected);
  return value;
}

BrowserBundleErrors BrowserBundleErrors::noInfoDictionary(Url forBundleAt) {
  return BrowserBundleErrors(Case::noInfoDictionary, std::move(forBundleAt));
}

BrowserBundleErrors BrowserBundleErrors::noShortVersionStringInInfoDictionary(Url forBundleAt) {
  return BrowserBundleErrors(Case::noShortVersionStringInInfoDictionary, std::move(forBundleAt));
}

BrowserBundleErrors BrowserBundleErrors::sealBroken(Url forBundleAt, std::string difference) {
  BrowserBundleErrors value(Case::sealBroken, std::move(forBundleAt));
  // The seal difference reuses got_, which this case has no other use for.
  value.got_ = std::move(difference);
  return value;
}

std::string BrowserBundleErrors::errorDescription() const {
  std::string text(description(kind_));
  // The prefix ends with an open quote that this closes, e.g. "Got 'a', expected 'b'".
  if (kind_ == Case::wrongBundleID) return text + got_ + "', expected '" + expected_ + "'";
  if (kind_ == Case::sealBroken) return text + url_->absoluteString() + ": " + got_;
  return text + url_->absoluteString();
}

}  // namespace lumora
