#include "platform/url_session/curl_data_task.h"

#include <thread>

namespace lumora {

CurlDataTask::CurlDataTask(UrlRequest request, CurlTransfer::Limits limits,
                           DataTaskCompletion completion)
    : request_(std::move(request)), limits_(limits), completion_(std::move(completion)) {}

void CurlDataTask::resume() {
  if (started_.exchange(true)) return;
  // The thread keeps the task alive until its completion has run.
  std::thread([self = shared_from_this()] { self->run(); }).detach();
}

void CurlDataTask::run() {
  std::string body;
  CurlTransfer transfer(
      request_, limits_,
      [&body](const char* data, size_t size) {
        body.append(data, size);
        return true;
      },
      cancelled_);
  auto outcome = transfer.perform();
  DataTaskCompletion completion = std::move(completion_);
  if (outcome.error) {
    completion(std::nullopt, std::nullopt, urlError(*outcome.error));
  } else {
    completion(std::move(body), std::move(outcome.response), std::nullopt);
  }
}

}  // namespace lumora
