#include "app/network/browser_latest_metadata.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <thread>

#include "app/network/browser_latest_metadata_errors.h"
#include "app/network/get_latest_response_json.h"
#include "app/network/vendor_endpoints.h"
#include "platform/log/logger.h"
#include "platform/queue/hand_over.h"
#include "platform/url_session/url_error.h"

namespace lumora {
namespace {

const Logger& log() {
  static const auto* logger = new Logger("BrowserLatestMetadata");
  return *logger;
}

bool isDiskImage(const Url& url) {
  std::string path = url.path();
  // The platform's path of a URL carries no trailing "/".
  if (path.size() > 1 && path.ends_with('/')) path.pop_back();
  std::transform(path.begin(), path.end(), path.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return path.ends_with(".dmg");
}

bool isOverlong(const std::optional<Error>& error) {
  if (!error) return false;
  auto portable = error->portable();
  return portable.domain == error_domain::kUrl &&
         portable.code == static_cast<int64_t>(UrlErrorCode::dataLengthExceedsMaximum);
}

// The fallback request always asks for the x64 disk image.
constexpr std::string_view kFallbackArch = "x64";

bool isWebLocation(const Url& url) {
  return url.scheme() == "http" || url.scheme() == "https";
}

}  // namespace

BrowserLatestMetadata::BrowserLatestMetadata(std::string updateServer,
                                             std::shared_ptr<UrlSession> session,
                                             std::shared_ptr<ReleaseTrust> fallbackTrust,
                                             std::chrono::milliseconds timeout, RetryPolicy retry)
    : updateServer_(std::move(updateServer)),
      session_(std::move(session)),
      fallbackTrust_(std::move(fallbackTrust)),
      timeout_(timeout),
      retry_(retry) {}

Result<GetLatestResponse> BrowserLatestMetadata::fetchLatestMetadata(const Url& url) {
  for (int retries = 0;; ++retries) {
    auto attempt = fetchOnce(url, retries < retry_.maxRetries);
    if (attempt.result) {
      if (*attempt.result) log().info("Got metadata {}", toString(**attempt.result));
      return std::move(*attempt.result);
    }
    log().info("GetLatestMedata: The server asks to wait {} s", attempt.pause.count());
    std::this_thread::sleep_for(attempt.pause);
  }
}

BrowserLatestMetadata::Attempt BrowserLatestMetadata::fetchOnce(const Url& url, bool mayWait) {
  auto outcome = std::make_shared<HandOver<Result<GetLatestResponse>>>();
  auto pause = std::make_shared<std::optional<std::chrono::seconds>>();
  UrlRequest request{
      .url = url,
      .cachePolicy = UrlRequestCachePolicy::reloadIgnoringLocalAndRemoteCacheData,
      .timeoutInterval = timeout_,
  };
  // A failed connection arrives without data and without response; its transport error only
  // travels as the cause, and an overlong body is refused undecoded.
  auto task = session_->dataTask(std::move(request), [outcome, pause, mayWait, retry = retry_](
                                                         std::optional<std::string> data,
                                                         std::optional<HttpResponse> response,
                                                         std::optional<Error> error) {
    if (isOverlong(error)) {
      // An answer too long to be the small document asked for is not decoded at all.
      log().error("GetLatestMedata: Error when decoding response {}",
                  error->localizedDescription());
      return outcome->put(
          std::unexpected(Error(BrowserLatestMetadataErrors::cantDecodeResponse(*error))));
    }
    // A busy server that names a pause worth waiting for is asked again; the page it sent
    // with its 503 is no answer to decode.
    if (response && mayWait) *pause = retry.serverPause(*response);
    if (*pause)
      return outcome->put(std::unexpected(Error(BrowserLatestMetadataErrors::cantGetMetadata())));
    if (data) {
      auto decoded = decodeGetLatestResponse(*data);
      if (decoded) return outcome->put(std::move(*decoded));
      log().error("GetLatestMedata: Error when decoding response {}",
                  decoded.error().localizedDescription());
      return outcome->put(
          std::unexpected(Error(BrowserLatestMetadataErrors::cantDecodeResponse(decoded.error()))));
    }
    if (response) {
      log().error("GetLatestMedata: No data. Status code: {}", response->statusCode);
      return outcome->put(std::unexpected(
          Error(BrowserLatestMetadataErrors::noResponseData(response->statusCode))));
    }
    log().error("GetLatestMedata: No data");
    outcome->put(std::unexpected(Error(error ? BrowserLatestMetadataErrors::cantGetMetadata(*error)
                                             : BrowserLatestMetadataErrors::cantGetMetadata())));
  });
  task->resume();
  auto result = outcome->take();
  if (*pause) return Attempt{.result = std::nullopt, .pause = **pause};
  return Attempt{.result = std::move(result)};
}

std::optional<Url> BrowserLatestMetadata::fetchFallbackDMGURL() {
  auto url = Url::parse(constants::fallbackDMGURLText(updateServer_));
  if (!url) {
    log().error("GetLatestMedata: Fallback DMG URL is not a valid URL");
    return std::nullopt;
  }
  auto response = fetchLatestMetadata(*url);
  if (!response) {
    log().error("GetLatestMedata: Error when getting fallback DMG URL response {}",
                response.error().localizedDescription());
    return std::nullopt;
  }
  // A server without the vendor's key must not choose what the user is sent to download.
  if (auto trusted = fallbackTrust_->trust(*response, kFallbackArch); !trusted) {
    log().error("GetLatestMedata: Fallback DMG URL is not the vendor's: {}",
                trusted.error().localizedDescription());
    return std::nullopt;
  }
  if (!isDiskImage(response->LocationUri)) {
    log().error("GetLatestMedata: Fallback DMG URL is not a dmg");
    return std::nullopt;
  }
  // The location is handed to the workspace to open: only a web page is acceptable there, never
  // a local file or another application's scheme.
  if (!isWebLocation(response->LocationUri)) {
    log().error("GetLatestMedata: Fallback DMG URL is not an http or https URL");
    return std::nullopt;
  }
  return response->LocationUri;
}

}  // namespace lumora
