#pragma once

#include <string>
#include <string_view>

#include "app/shared/get_latest_response.h"
#include "platform/error/error.h"

namespace lumora {

// Decodes the JSON document: all four keys are required, BuildId a JSON integer, LocationUri a
// string that is a URL, MD5 and Version strings; other keys are ignored. The error reads like
// the platform's decoding errors (domain NSCocoaErrorDomain, cocoa_error::kCoderReadCorrupt for
// malformed data and wrong types, cocoa_error::kCoderValueNotFound for missing keys and values).
// Manifest and Signature are taken when they are strings and left out otherwise: an answer
// without them is not trusted, which is for the manifest check to say.
Result<GetLatestResponse> decodeGetLatestResponse(std::string_view data);
// The JSON document with the four keys, and Manifest and Signature where the answer has them.
std::string encodeGetLatestResponse(const GetLatestResponse& response);

}  // namespace lumora
