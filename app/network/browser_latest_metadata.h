#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "app/network/latest_metadata_fetcher.h"
#include "app/network/release_trust.h"
#include "app/network/retry_policy.h"
#include "platform/url_session/url_session.h"

namespace lumora {

// The client of the update server's latest-version endpoint. Keeps no state between calls;
// two calls may run at once.
class BrowserLatestMetadata final : public LatestMetadataFetcher {
 public:
  // `updateServer` is the base URL of the update server; `session` carries the requests;
  // `fallbackTrust` decides whether the fallback answer is the vendor's (its URL is offered to
  // the user to open, so it must be signed like the release); `retry` says how long a busy
  // server (503 or 429 with Retry-After) is waited for.
  BrowserLatestMetadata(std::string updateServer, std::shared_ptr<UrlSession> session,
                        std::shared_ptr<ReleaseTrust> fallbackTrust,
                        std::chrono::milliseconds timeout = std::chrono::seconds(60),
                        RetryPolicy retry = {});

  Result<GetLatestResponse> fetchLatestMetadata(const Url& url) override;
  std::optional<Url> fetchFallbackDMGURL() override;

 private:
  // One request: its result, or, when `mayWait`, the pause a busy server asked for before
  // trying again.
  struct Attempt {
    std::optional<Result<GetLatestResponse>> result;
    std::chrono::seconds pause{0};
  };
  Attempt fetchOnce(const Url& url, bool mayWait);

  const std::string updateServer_;
  const std::shared_ptr<UrlSession> session_;
  const std::shared_ptr<ReleaseTrust> fallbackTrust_;
  const std::chrono::milliseconds timeout_;
  const RetryPolicy retry_;
};

}  // namespace lumora
