#pragma once

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "platform/url_session/network_settings.h"
#include "platform/url_session/url_error.h"
#include "platform/url_session/url_request.h"

namespace lumora {

// One libcurl transfer of a request, for the calling thread. Both task kinds build on it. The
// transfer itself runs on the process's transfer loop, with every other transfer; its body is
// handed over to the thread that called perform() and reaches the sink there.
class CurlTransfer {
 public:
  struct Limits {
    std::chrono::milliseconds connectTimeout{0};
    std::chrono::milliseconds totalTimeout{0};  // 0: none
    std::chrono::milliseconds idleTimeout{0};   // 0: none
    size_t receiveBufferSize = 0;               // 0: libcurl's own
    // Below `minimumSpeed` bytes a second on average over a whole `minimumSpeedWindow`, the
    // transfer fails as timed out. 0: no minimum.
    int64_t minimumSpeed = 0;
    std::chrono::milliseconds minimumSpeedWindow{0};
  };
  // Receives the body as it arrives, on the thread that called perform(); false stops the
  // transfer with a write error.
  using BodySink = std::function<bool(const char* data, size_t size)>;

  struct Outcome {
    // Set when the transfer failed.
    std::optional<UrlErrorCode> error;
    // What libcurl said about the failure, for the user to read.
    std::string detail;
    // Set when an HTTP response head arrived, also when the transfer failed afterwards.
    std::optional<HttpResponse> response;
  };

  CurlTransfer(const UrlRequest& request, const Limits& limits, const NetworkSettings& network,
               BodySink sink, const std::atomic<bool>& cancelled);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  // Runs the transfer to its end, calling the sink with the body on this thread.
  Outcome perform();
  // The head of the response whose body is arriving, with the length it announced (-1 when
  // none, or when the body arrives decoded from a content encoding). Valid inside the sink.
  HttpResponse response() const;
  // That head's announced length alone.
  int64_t expectedContentLength() const;
  // The failure as the user reads it: the URL error with libcurl's own account after it.
  static Error errorOf(const Outcome& outcome);

 private:
  // Hands the body to the sink as the loop receives it, until the loop says the transfer ended;
  // what ended it.
  CURLcode deliverBody();
  // The current response as libcurl knows it: on the loop's thread, or once the transfer ended.
  HttpResponse currentResponse() const;
  static size_t onBody(char* data, size_t size, size_t count, void* self);
  static size_t onHeader(char* data, size_t size, size_t count, void* self);
  static int onProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
  static int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* self);
  // The failure's account, naming the proxy or the refused downgrade where one is to blame.
  void describeFailure(CURLcode code, Outcome& outcome) const;

  CURL* handle_;
  curl_slist* headerList_ = nullptr;
  BodySink sink_;
  const std::atomic<bool>& cancelled_;
  // Set on the calling thread when the sink refused the body; the loop then ends the transfer.
  std::atomic<bool> sinkRefused_ = false;
  char errorBuffer_[CURL_ERROR_SIZE] = {};
  const bool startsOnHttps_;

  // What the loop's thread and the calling thread both touch.
  mutable std::mutex mutex_;
  std::condition_variable bodyArrived_;  // or the transfer ended
  std::condition_variable bodyTaken_;
  std::string pendingBody_;           // received, not yet handed to the sink
  std::optional<CURLcode> finished_;  // set when the transfer has left the loop
  HttpHeaders responseHeaders_;       // of the response being received
  HttpResponse head_;                 // the last whole head received

  // Written on the loop's thread, read once the transfer ended.
  // The last Location a response named: where a refused redirect led.
  std::string lastLocation_;
  // The proxy variable libcurl took for this transfer, empty when it goes direct.
  std::string proxyVariable_;

  // The loop's thread's own from perform() on.
  // The idle timeout, watched here rather than with libcurl's low-speed limit, whose moving
  // average lets a stall after a burst of data go on for seconds longer than asked.
  const std::chrono::milliseconds idleTimeout_;
  std::chrono::steady_clock::time_point lastActivity_;
  curl_off_t lastDownloaded_ = 0;
  curl_off_t lastUploaded_ = 0;
  // The minimum speed, measured over consecutive windows.
  const int64_t minimumSpeed_;
  const std::chrono::milliseconds minimumSpeedWindow_;
  std::chrono::steady_clock::time_point windowStart_;
  curl_off_t windowStartDownloaded_ = 0;
  bool timedOut_ = false;
};

// libcurl's global set-up, done once per process before the first transfer.
void ensureCurlInitialized();

}  // namespace lumora
