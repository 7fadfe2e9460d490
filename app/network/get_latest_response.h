#pragma once

#include <cstdint>
#include <string>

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

}  // namespace lumora
