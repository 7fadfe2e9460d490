#pragma once

#include <cstdint>
#include <optional>
#include <string>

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

}  // namespace lumora
