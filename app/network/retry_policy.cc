#include "app/network/retry_policy.h"

#include <charconv>
#include <cmath>

#include "platform/url_session/url_error.h"

namespace lumora {

std::chrono::milliseconds RetryPolicy::pauseBefore(int retry, std::mt19937_64& random) const {
  std::uniform_real_distribution<double> spread(0.5, 1.5);
  double base = static_cast<double>(firstPause.count()) * std::ldexp(1.0, std::max(retry, 1) - 1);
  return std::chrono::milliseconds(static_cast<int64_t>(base * spread(random)));
}

std::optional<std::chrono::seconds> RetryPolicy::serverPause(const HttpResponse& response) const {
  auto pause = requestedPause(response);
  if (!pause || *pause > longestServerPause) return std::nullopt;
  return pause;
}

std::optional<std::chrono::seconds> requestedPause(const HttpResponse& response) {
  if (response.statusCode != 503 && response.statusCode != 429) return std::nullopt;
  auto value = headerValue(response.headers, "Retry-After");
  if (!value) return std::nullopt;
  int64_t seconds = -1;
  auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), seconds);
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
