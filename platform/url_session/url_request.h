#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/url/url.h"

namespace lumora {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// The value of the first header named `name`, compared without regard to case.
std::optional<std::string> headerValue(const HttpHeaders& headers, std::string_view name);

// How a request may use caches. Nothing here caches, so every policy loads from the origin;
// the value is kept so that callers state what they mean.
enum class UrlRequestCachePolicy {
  useProtocolCachePolicy = 0,
  reloadIgnoringLocalCacheData = 1,
  reloadIgnoringLocalAndRemoteCacheData = 4,
};

// What a data task keeps of a body by default: ample for the small JSON documents the services
// exchange, small enough that an endless answer cannot exhaust memory.
inline constexpr size_t kDefaultMaximumBodySize = 1024 * 1024;

struct UrlRequest {
  Url url;
  std::string method = "GET";
  HttpHeaders headers{};
  std::string body{};
  UrlRequestCachePolicy cachePolicy = UrlRequestCachePolicy::useProtocolCachePolicy;
  // The longest the whole exchange of a data task may take.
  std::chrono::milliseconds timeoutInterval = std::chrono::seconds(60);
  // The most of the body a data task keeps. A longer body ends the transfer, and the task with
  // the URL error "dataLengthExceedsMaximum" (the response head is still handed over). 0: the
  // body is not wanted; the task completes with the head and an empty body once the head has
  // arrived, however long the body would have been.
  size_t maximumBodySize = kDefaultMaximumBodySize;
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
