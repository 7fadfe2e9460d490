#pragma once

#include <chrono>
#include <optional>
#include <random>

#include "platform/error/error.h"
#include "platform/url_session/url_request.h"

namespace lumora {

// When a request is tried again. A download whose connection dropped or stalled tries again up
// to `maxRetries` times, each pause longer than the one before and spread at random, so that
// the many installers one outage cut off do not all come back in the same second. A server that
// answers 503 or 429 with Retry-After is waited out, for any request, when it asks for at most
// `longestServerPause`.
struct RetryPolicy {
  int maxRetries = 3;
  std::chrono::milliseconds firstPause = std::chrono::seconds(1);
  std::chrono::seconds longestServerPause = std::chrono::seconds(60);

  // The pause before retry `retry` (from 1): firstPause doubled for each retry before it, times
  // a random factor from 0.5 up to 1.5.
  std::chrono::milliseconds pauseBefore(int retry, std::mt19937_64& random) const;
  // The pause a 503 or 429 answer asks for, when it asks for one this policy waits out.
  std::optional<std::chrono::seconds> serverPause(
      const HttpResponse& response,
      std::chrono::system_clock::time_point now = std::chrono::system_clock::now()) const;
};

// The pause a 503 or 429 answer asks for in Retry-After, whatever its length: a number of
// seconds, or a date, which asks for the time from `now` until then (0 s once it has passed).
std::optional<std::chrono::seconds> requestedPause(
    const HttpResponse& response,
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// Whether a transport error is one that trying again can mend: a dropped connection or a stall.
bool isInterruption(const Error& error);

}  // namespace lumora
