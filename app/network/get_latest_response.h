#pragma once

#include <cstdint>
#include <optional>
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
  // The vendor's signed release manifest (a JSON document as text) and the standard base64 of
  // its Ed25519 signature; nothing when the answer has none (signed_manifest.h checks them).
  std::optional<std::string> Manifest;
  std::optional<std::string> Signature;
};

// "GetLatestResponse(BuildId: …, LocationUri: …, MD5: …, Version: …)" for the log.
std::string toString(const GetLatestResponse& response);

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
