/*
 * Decides the pauses between tries. Dropped downloads get exponential backoff with a random
 * spread. For 503 and 429 answers the server's own Retry-After is used, read as an HTTP date or as
 * a count of seconds.
 */
#include "app/network/retry_policy.h"

#include <charconv>
#include <cmath>

#include "platform/text/http_date.h"
#include "platform/url_session/url_error.h"

namespace lumora {

std::chrono::milliseconds RetryPolicy::pauseBefore(int retry, std::mt19937_64& random) const {
  std::uniform_real_distribution<double> spread(0.5, 1.5);
  // Retry numbers below 1 count as 1. With firstPause 1000 ms and retry 3 the base is 1000·2² =
  // 4000 ms, which the spread turns into 2000 up to (not including) 6000 ms; the cast truncates to
  // whole milliseconds.
  double base = static_cast<double>(firstPause.count()) * std::ldexp(1.0, std::max(retry, 1) - 1);
  return std::chrono::milliseconds(static_cast<int64_t>(base * spread(random)));
}

std::optional<std::chrono::seconds> RetryPolicy::serverPause(
    const HttpResponse& response, std::chrono::system_clock::time_point now) const {
  auto pause = requestedPause(response, now);
  // A longer pause is refused, not cut down to the limit: asked for 61 s under a 60 s limit, the
  // caller gets nothing to wait for.
  if (!pause || *pause > longestServerPause) return std::nullopt;
  return pause;
}

std::optional<std::chrono::seconds> requestedPause(const HttpResponse& response,
                                                   std::chrono::system_clock::time_point now) {
  if (response.statusCode != 503 && response.statusCode != 429) return std::nullopt;
  auto value = headerValue(response.headers, "Retry-After");
  if (!value) return std::nullopt;
  if (auto until = parseHttpDate(*value)) {
    // Rounded up: a retry a fraction of a second early would be turned away again.
    auto pause = std::chrono::ceil<std::chrono::seconds>(*until - now);
    return std::max(pause, std::chrono::seconds(0));
  }
  int64_t seconds = -1;
  auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), seconds);
  // from_chars must consume the whole value, so "in 2 s" is refused; "-1" parses but is refused
  // for being negative.
  if (error != std::errc() || end != value->data() + value->size() || seconds < 0) {
    return std::nullopt;
  }
  return std::chrono::seconds(seconds);
}

bool isInterruption(const Error& error) {
  auto portable = error.portable();
  return portable.domain == error_domain::kUrl &&
         (portable.code == static_cast<int64_t>(UrlErrorCode::networkConnectionLost) ||
          portable.code == static_cast<int64_t>(UrlErrorCode::timedOut));
}

}  // namespace lumora
