/*
 * Builds the libcurl-backed session: data tasks get limits drawn from the configuration and the
 * request, while download tasks, plain or resuming a partial file, get the whole configuration. A
 * process-wide session with the default configuration is made on first use.
 */
#include <algorithm>

#include "platform/url_session/curl_data_task.h"
#include "platform/url_session/curl_download_task.h"
#include "platform/url_session/url_session.h"

namespace lumora {
namespace {

class CurlUrlSession final : public UrlSession {
 public:
  // libcurl's global set-up happens before any task of this session can start a transfer.
  explicit CurlUrlSession(UrlSessionConfiguration configuration)
      : configuration_(std::move(configuration)) {
    ensureCurlInitialized();
  }

  std::shared_ptr<UrlSessionTask> dataTask(UrlRequest request,
                                           DataTaskCompletion completion) override {
    // The request's own timeout bounds the whole exchange, the connection included.
    CurlTransfer::Limits limits{
        .connectTimeout = std::min(configuration_.connectTimeout, request.timeoutInterval),
        .totalTimeout = request.timeoutInterval,
        .idleTimeout = std::chrono::milliseconds(0),
        .receiveBufferSize = 0,
    };
    // Example: a 30 s request timeout with a 60 s configured connect timeout must connect within
    // 30 s; the speed fields stay 0, so no minimum applies.
    return std::make_shared<CurlDataTask>(std::move(request), limits, configuration_.network,
                                          std::move(completion));
  }

  std::shared_ptr<UrlSessionTask> downloadTask(
      Url url, std::shared_ptr<DownloadDelegate> delegate) override {
    return std::make_shared<CurlDownloadTask>(std::move(url), configuration_, std::move(delegate));
  }

  std::shared_ptr<UrlSessionTask> resumableDownloadTask(
      Url url, std::filesystem::path partialFile,
      std::shared_ptr<DownloadDelegate> delegate) override {
    return std::make_shared<CurlDownloadTask>(std::move(url), configuration_, std::move(delegate),
                                              std::move(partialFile));
  }

 private:
  const UrlSessionConfiguration configuration_;
};

}  // namespace

std::shared_ptr<UrlSession> makeUrlSession(UrlSessionConfiguration configuration) {
  return std::make_shared<CurlUrlSession>(std::move(configuration));
}

std::shared_ptr<UrlSession> UrlSession::shared() {
  // Never deleted, so the session is not destroyed at exit in any static destruction order.
  static const auto* session = new std::shared_ptr<UrlSession>(
      makeUrlSession(UrlSessionConfiguration::defaultConfiguration()));
  return *session;
}

}  // namespace lumora
