#pragma once

#include <atomic>
#include <memory>

#include "platform/url_session/curl_transfer.h"
#include "platform/url_session/curl_transfer_loop.h"
#include "platform/url_session/url_session.h"

namespace lumora {

// A data task: the body is gathered in memory, up to the request's maximumBodySize (metadata
// and analytics answers are small), and handed to the completion on the task's thread.
class CurlDataTask final : public UrlSessionTask,
                           public std::enable_shared_from_this<CurlDataTask> {
 public:
  CurlDataTask(UrlRequest request, CurlTransfer::Limits limits, NetworkSettings network,
               DataTaskCompletion completion);

  void resume() override;
  void cancel() override {
    cancelled_ = true;
    CurlTransferLoop::shared().wakeUp();
  }

 private:
  void run();

  const UrlRequest request_;
  const CurlTransfer::Limits limits_;
  const NetworkSettings network_;
  DataTaskCompletion completion_;
  std::atomic<bool> started_{false};
  std::atomic<bool> cancelled_{false};
};

}  // namespace lumora
