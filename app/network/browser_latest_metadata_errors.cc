/*
 * Maps each error case to a numeric code and a description prefix through one switch, and builds
 * the errors through static factories that fill only the field their case uses. errorCode and
 * errorDescription both look the case up again on every call, so a missing-data error's code
 * follows its stored HTTP status, and the description appends the decode error, the status or the
 * reason to its prefix.
 */
#include "app/network/browser_latest_metadata_errors.h"

#include <string_view>

namespace lumora {
namespace {

struct CaseEntry {
  int64_t code;
  std::string_view description;
};

CaseEntry entry(BrowserLatestMetadataErrors::Case kind, int64_t statusCode) {
  using C = BrowserLatestMetadataErrors::Case;
  switch (kind) {
    case C::cantDecodeResponse:
      return {1, "LatestMetadataError: cant decode response "};
    case C::noResponseData: {
      int64_t code = 4;
      // Status ranges: 400 to 499 gives 2, 500 to 599 gives 3, and anything else, 200, -1 and 600
      // included, keeps 4.
      if (statusCode >= 400 && statusCode <= 499) code = 2;
      if (statusCode >= 500 && statusCode <= 599) code = 3;
      return {code, "LatestMetadataError: no response data, got status code: "};
    }
    case C::cantGetMetadata:
      return {5, "LatestMetadataError: cant get metadata"};
    case C::manifestNotTrusted:
      return {6, "LatestMetadataError: manifest not trusted: "};
  }
  // Reached only for a kind outside the enum's four values.
  return {0, ""};
}

}  // namespace

BrowserLatestMetadataErrors BrowserLatestMetadataErrors::cantDecodeResponse(Error decodeError) {
  BrowserLatestMetadataErrors value(Case::cantDecodeResponse);
  value.error_ = std::move(decodeError);
  return value;
}

BrowserLatestMetadataErrors BrowserLatestMetadataErrors::noResponseData(int64_t statusCode) {
  BrowserLatestMetadataErrors value(Case::noResponseData);
  value.statusCode_ = statusCode;
  return value;
}

BrowserLatestMetadataErrors BrowserLatestMetadataErrors::cantGetMetadata() {
  return BrowserLatestMetadataErrors(Case::cantGetMetadata);
}

BrowserLatestMetadataErrors BrowserLatestMetadataErrors::manifestNotTrusted(std::string reason) {
  BrowserLatestMetadataErrors value(Case::manifestNotTrusted);
  value.reason_ = std::move(reason);
  return value;
}

BrowserLatestMetadataErrors BrowserLatestMetadataErrors::cantGetMetadata(Error cause) {
  BrowserLatestMetadataErrors value(Case::cantGetMetadata);
  value.cause_ = std::move(cause);
  return value;
}

int64_t BrowserLatestMetadataErrors::errorCode() const {
  return entry(kind_, statusCode_).code;
}

std::string BrowserLatestMetadataErrors::errorDescription() const {
  std::string text(entry(kind_, statusCode_).description);
  // Only the cantDecodeResponse factory makes this kind, and it always fills error_.
  if (kind_ == Case::cantDecodeResponse) text += error_->localizedDescription();
  if (kind_ == Case::noResponseData) text += std::to_string(statusCode_);
  if (kind_ == Case::manifestNotTrusted) text += reason_;
  return text;
}

}  // namespace lumora
