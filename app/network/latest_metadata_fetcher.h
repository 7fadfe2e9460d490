#pragma once

#include <optional>

#include "app/shared/get_latest_response.h"
#include "platform/error/error.h"
#include "platform/url/url.h"

namespace lumora {

// Why an interface: the pipeline asks which build is current without knowing the HTTP client.
// The real one is BrowserLatestMetadata.
class LatestMetadataFetcher {
 public:
  virtual ~LatestMetadataFetcher() = default;
  // Blocks until the request has ended.
  virtual Result<GetLatestResponse> fetchLatestMetadata(const Url& url) = 0;
  // Blocks; nothing when no usable disk image is known. Never fails.
  virtual std::optional<Url> fetchFallbackDMGURL() = 0;
};

}  // namespace lumora
