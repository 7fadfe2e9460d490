/*
 * Checks the retry rules: backoff pauses double per retry and scatter across runs; only whole
 * Retry-After values on 503 or 429 within the one-minute cap give a pause; dates round up; and
 * only two URL errors count as interruptions.
 */
#include "app/network/retry_policy.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/url_session/url_error.h"

namespace lumora {
namespace {

using namespace std::chrono_literals;

// Installers cut off by one outage must not come back in step: the pauses of many runs are
// spread over half to one and a half of the step, and each retry's step doubles.
TEST(RetryPolicyTest, PausesGrowAndAreSpreadAcrossRuns) {
  RetryPolicy policy{.firstPause = 1000ms};
  for (int retry = 1; retry <= 3; ++retry) {
    // The base is 1000, 2000 and 4000 ms for retries 1 to 3, and each pause must lie in [step/2,
    // 3·step/2).
    const int64_t step = 1000 << (retry - 1);
    std::set<int64_t> pauses;
    for (int run = 0; run < 50; ++run) {
      // Each run seeds a fresh generator, so the set collects pauses as separate machines would
      // draw them.
      std::mt19937_64 random(std::random_device{}());
      auto pause = policy.pauseBefore(retry, random).count();
      EXPECT_GE(pause, step / 2) << retry;
      EXPECT_LT(pause, step * 3 / 2) << retry;
      pauses.insert(pause);
    }
    EXPECT_GT(pauses.size(), 25u) << "retry " << retry << " pauses are not spread";
  }
}

TEST(RetryPolicyTest, AServerPauseIsWaitedOutUpToAMinute) {
  RetryPolicy policy;
  // 61 and 120 exceed the 60 s limit, "soon", "-1" and "in 2 s" are no whole non-negative number,
  // and 500 and 200 never ask for a pause.
  struct Case {
    int status;
    std::optional<std::string> retryAfter;
    std::optional<std::chrono::seconds> pause;
  } cases[] = {
      {503, "2", 2s},      {429, "0", 0s},          {503, "60", 60s},  {503, "61", {}},
      {503, "120", {}},    {503, std::nullopt, {}}, {503, "soon", {}}, {503, "-1", {}},
      {503, "in 2 s", {}}, {500, "2", {}},          {200, "2", {}},
  };
  for (const auto& c : cases) {
    HttpResponse response{.statusCode = c.status};
    // The header is set in lower case while the code asks for "Retry-After", so these cases pass
    // only if that lookup ignores case.
    if (c.retryAfter) response.headers = {{"retry-after", *c.retryAfter}};
    EXPECT_EQ(policy.serverPause(response), c.pause)
        << c.status << " " << c.retryAfter.value_or("(none)");
  }
}

// A date asks for the time until then, rounded up to whole seconds.
TEST(RetryPolicyTest, ARetryAfterDateIsTheTimeUntilThen) {
  RetryPolicy policy;
  const auto midnight = std::chrono::system_clock::from_time_t(1798761600);  // 2027-01-01
  struct Case {
    std::chrono::system_clock::time_point now;
    std::optional<std::chrono::seconds> pause;
  } cases[] = {
      {midnight - 30s, 30s}, {midnight - 29500ms, 30s}, {midnight - 60s, 60s}, {midnight - 61s, {}},
      {midnight, 0s},        {midnight + 1h, 0s},
  };
  // 29.5 s before the date rounds up to 30 s, 61 s before it exceeds the limit, and at or after
  // the date the pause is 0 s.
  HttpResponse response{.statusCode = 503,
                        .headers = {{"Retry-After", "Fri, 01 Jan 2027 00:00:00 GMT"}}};
  for (const auto& c : cases) {
    EXPECT_EQ(policy.serverPause(response, c.now), c.pause)
        << std::chrono::duration_cast<std::chrono::milliseconds>(midnight - c.now).count();
  }
  // requestedPause has no limit: two hours away comes back as 2 h, where serverPause would give
  // nothing.
  EXPECT_EQ(requestedPause(response, midnight - 2h), 2h);
}

TEST(RetryPolicyTest, OnlyADroppedOrStalledOrStalledConnectionIsAnInterruption) {
  EXPECT_TRUE(isInterruption(urlError(UrlErrorCode::networkConnectionLost)));
  EXPECT_TRUE(isInterruption(urlError(UrlErrorCode::timedOut, "after 60 s")));
  for (auto code : {UrlErrorCode::cannotConnectToHost, UrlErrorCode::serverCertificateUntrusted,
                    UrlErrorCode::cancelled, UrlErrorCode::secureConnectionRequired}) {
    EXPECT_FALSE(isInterruption(urlError(code))) << static_cast<int64_t>(code);
  }
  // A POSIX timeout lies outside the URL domain, so it is no interruption.
  EXPECT_FALSE(isInterruption(posixError(ETIMEDOUT)));
}

}  // namespace
}  // namespace lumora
