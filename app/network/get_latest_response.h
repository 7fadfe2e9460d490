#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/error/error.h"
#include "platform/url/url.h"

namespace lumora {

// The update server's answer: which build is current and where its package lies.
struct GetLatestResponse {
  int64_t BuildId = 0;
  Url LocationUri;
  std::string MD5;
  std::string Version;
};

// "GetLatestResponse(BuildId: …, LocationUri: …, MD5: …, Version: …)" for the log.
std::string toString(const GetLatestResponse& response);

// Decodes the JSON document: all four keys are required, BuildId a JSON integer, LocationUri a
// string that is a URL, MD5 and Version strings; other keys are ignored. The error reads like
// the platform's decoding errors (domain NSCocoaErrorDomain, cocoa_error::kCoderReadCorrupt for
// malformed data and wrong types, cocoa_error::kCoderValueNotFound for missing keys and values).
Result<GetLatestResponse> decodeGetLatestResponse(std::string_view data);
// The JSON document with the four keys.
std::string encodeGetLatestResponse(const GetLatestResponse& response);

}  // namespace lumora
