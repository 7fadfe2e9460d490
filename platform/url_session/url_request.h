#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/url/url.h"

namespace lumora {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// How a request may use caches. Nothing here caches, so every policy loads from the origin;
// the value is kept so that callers state what they mean.
enum class UrlRequestCachePolicy {
  useProtocolCachePolicy = 0,
  reloadIgnoringLocalCacheData = 1,
  reloadIgnoringLocalAndRemoteCacheData = 4,
};

struct UrlRequest {
  Url url;
  std::string method = "GET";
  HttpHeaders headers{};
  std::string body{};
  UrlRequestCachePolicy cachePolicy = UrlRequestCachePolicy::useProtocolCachePolicy;
  // The longest the whole exchange of a data task may take.
  std::chrono::milliseconds timeoutInterval = std::chrono::seconds(60);
};

// The HTTP answer's head: the final URL (after redirects), status code and headers.
struct HttpResponse {
  Url url{};
  int statusCode = 0;
  HttpHeaders headers{};
  // The announced body length, -1 when the server announced none.
  int64_t expectedContentLength = -1;
};

}  // namespace lumora
