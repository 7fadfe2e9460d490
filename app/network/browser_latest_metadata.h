#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "app/network/latest_metadata_fetcher.h"
#include "platform/url_session/url_session.h"

namespace lumora {

// The client of the update server's latest-version endpoint. Keeps no state between calls;
// two calls may run at once.
class BrowserLatestMetadata final : public LatestMetadataFetcher {
 public:
  // `updateServer` is the base URL of the update server; `session` carries the requests.
  BrowserLatestMetadata(std::string updateServer, std::shared_ptr<UrlSession> session,
                        std::chrono::milliseconds timeout = std::chrono::seconds(60));

  Result<GetLatestResponse> fetchLatestMetadata(const Url& url) override;
  std::optional<Url> fetchFallbackDMGURL() override;

 private:
  const std::string updateServer_;
  const std::shared_ptr<UrlSession> session_;
  const std::chrono::milliseconds timeout_;
};

}  // namespace lumora
