/*
 * Runs one request on its own detached thread and gathers the body in memory up to the request's
 * maximumBodySize. It then calls the completion exactly once, with the body, the response or an
 * error. Calling resume again does nothing, and cancel sets the flag that the transfer and the
 * completion choice both read.
 */
#include "platform/url_session/curl_data_task.h"

#include <thread>

namespace lumora {

CurlDataTask::CurlDataTask(UrlRequest request, CurlTransfer::Limits limits, NetworkSettings network,
                           DataTaskCompletion completion)
    : request_(std::move(request)),
      limits_(limits),
      network_(std::move(network)),
      completion_(std::move(completion)) {}

void CurlDataTask::resume() {
  if (started_.exchange(true)) return;
  // The thread keeps the task alive until its completion has run.
  std::thread([self = shared_from_this()] { self->run(); }).detach();
}

void CurlDataTask::run() {
  std::string body;
  const size_t maximum = request_.maximumBodySize;
  bool overflowed = false;
  CurlTransfer transfer(
      request_, limits_, network_,
      [&](const char* data, size_t size) {
        // Cannot underflow, since body never grows past maximum. For example, with maximum 100, 90
        // bytes held and 20 arriving, 20 > 10, so the transfer is refused.
        if (size > maximum - body.size()) {
          overflowed = true;
          return false;
        }
        body.append(data, size);
        return true;
      },
      cancelled_);
  auto outcome = transfer.perform();
  // Moved to a local so that the task no longer holds the completion once it has run.
  DataTaskCompletion completion = std::move(completion_);
  if (overflowed && outcome.response && !cancelled_) {
    // A maximum of zero means the body is not wanted: the first byte refuses the transfer, yet the
    // call succeeds with an empty body.
    if (maximum == 0) {
      completion(std::string(), std::move(outcome.response), std::nullopt);
    } else {
      completion(std::nullopt, std::move(outcome.response),
                 urlError(UrlErrorCode::dataLengthExceedsMaximum));
    }
  } else if (outcome.error) {
    completion(std::nullopt, std::nullopt, CurlTransfer::errorOf(outcome));
  } else {
    completion(std::move(body), std::move(outcome.response), std::nullopt);
  }
}

}  // namespace lumora
