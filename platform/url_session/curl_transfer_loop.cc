#include "platform/url_session/curl_transfer_loop.h"

#include <thread>

#include "platform/url_session/curl_transfer.h"

namespace lumora {
namespace {

// How long the loop waits for a socket before its next turn. Every turn calls the progress
// callback of every transfer, which measures the idle and speed limits, and then stops the
// transfers that asked for it (a stop asked for wakes the loop at once).
constexpr int kLongestWaitMs = 250;
// Connections kept open once their transfers have ended, for the requests that follow.
constexpr long kMaximumIdleConnections = 8;

// libcurl's global set-up comes first: unlike an easy handle, a multi handle does not do it.
CURLM* newMultiHandle() {
  ensureCurlInitialized();
  return curl_multi_init();
}

}  // namespace

CurlTransferLoop& CurlTransferLoop::shared() {
  static auto* loop = new CurlTransferLoop();
  return *loop;
}

CurlTransferLoop::CurlTransferLoop() : multi_(newMultiHandle()) {
  // Transfers to one host go as streams of one HTTP/2 connection where the server speaks it.
  curl_multi_setopt(multi_, CURLMOPT_PIPELINING, static_cast<long>(CURLPIPE_MULTIPLEX));
  curl_multi_setopt(multi_, CURLMOPT_MAXCONNECTS, kMaximumIdleConnections);
  std::thread([this] { run(); }).detach();
}

void CurlTransferLoop::add(CURL* handle, StopRequested stopRequested, Finished finished) {
  {
    std::lock_guard lock(mutex_);
    added_.emplace_back(handle, Transfer{std::move(stopRequested), std::move(finished)});
  }
  wakeUp();
}

void CurlTransferLoop::wakeUp() {
  curl_multi_wakeup(multi_);
}

void CurlTransferLoop::run() {
  for (;;) {
    startAdded();
    int running = 0;
    curl_multi_perform(multi_, &running);
    endFinished();
    endStopped();
    curl_multi_poll(multi_, nullptr, 0, kLongestWaitMs, nullptr);
  }
}

void CurlTransferLoop::startAdded() {
  std::vector<std::pair<CURL*, Transfer>> added;
  {
    std::lock_guard lock(mutex_);
    added.swap(added_);
  }
  for (auto& [handle, transfer] : added) {
    CURLMcode code = curl_multi_add_handle(multi_, handle);
    if (code != CURLM_OK) {
      transfer.finished(code == CURLM_OUT_OF_MEMORY ? CURLE_OUT_OF_MEMORY : CURLE_FAILED_INIT);
      continue;
    }
    running_.emplace(handle, std::move(transfer));
  }
}

void CurlTransferLoop::endFinished() {
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CURL* handle = message->easy_handle;
    CURLcode result = message->data.result;
    curl_multi_remove_handle(multi_, handle);
    auto found = running_.find(handle);
    if (found == running_.end()) continue;
    Finished finished = std::move(found->second.finished);
    running_.erase(found);
    finished(result);
  }
}

// A transfer is stopped by taking it out of the multi handle rather than by failing one of its
// callbacks: libcurl 7.88 skips a transfer's clean-up when a progress callback fails it just as
// it completes, and leaks what decoded its body.
void CurlTransferLoop::endStopped() {
  std::vector<std::pair<CURL*, Finished>> stopped;
  for (auto& [handle, transfer] : running_) {
    if (transfer.stopRequested()) stopped.emplace_back(handle, std::move(transfer.finished));
  }
  for (auto& [handle, finished] : stopped) {
    running_.erase(handle);
    curl_multi_remove_handle(multi_, handle);
    finished(CURLE_ABORTED_BY_CALLBACK);
  }
}

}  // namespace lumora
