#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/url_session/curl_transfer.h"
#include "platform/url_session/curl_transfer_loop.h"
#include "platform/url_session/url_session.h"

namespace lumora {

// A download task: the body is streamed to a file through a large write buffer, never held whole
// in memory. The file is a temporary one, or, for a resumable task, the given partial file, kept
// with its validator after a failure. The task's own thread is its delegate thread.
class CurlDownloadTask final : public UrlSessionTask,
                               public std::enable_shared_from_this<CurlDownloadTask> {
 public:
  CurlDownloadTask(Url url, UrlSessionConfiguration configuration,
                   std::shared_ptr<DownloadDelegate> delegate,
                   std::optional<std::filesystem::path> partialFile = std::nullopt);

  void resume() override;
  void cancel() override {
    cancelled_ = true;
    CurlTransferLoop::shared().wakeUp();
  }

 private:
  void run();

  const Url url_;
  const UrlSessionConfiguration configuration_;
  const std::shared_ptr<DownloadDelegate> delegate_;
  const std::optional<std::filesystem::path> partialFile_;
  std::atomic<bool> started_{false};
  std::atomic<bool> cancelled_{false};
};

}  // namespace lumora
