#pragma once

#include <atomic>
#include <memory>

#include "platform/url_session/curl_transfer.h"
#include "platform/url_session/url_session.h"

namespace lumora {

// A download task: the body is streamed to a temporary file through a large write buffer,
// never held whole in memory. The task's own thread is its delegate thread.
class CurlDownloadTask final : public UrlSessionTask,
                               public std::enable_shared_from_this<CurlDownloadTask> {
 public:
  CurlDownloadTask(Url url, UrlSessionConfiguration configuration,
                   std::shared_ptr<DownloadDelegate> delegate);

  void resume() override;
  void cancel() override { cancelled_ = true; }

 private:
  void run();

  const Url url_;
  const UrlSessionConfiguration configuration_;
  const std::shared_ptr<DownloadDelegate> delegate_;
  std::atomic<bool> started_{false};
  std::atomic<bool> cancelled_{false};
};

}  // namespace lumora
