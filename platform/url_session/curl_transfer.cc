#include "platform/url_session/curl_transfer.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <mutex>
#include <string_view>

#include "platform/text/unicode_text.h"
#include "platform/url_session/curl_network_settings.h"
#include "platform/url_session/curl_share.h"
#include "platform/url_session/curl_transfer_loop.h"
#include "platform/url_session/curl_url_error.h"

namespace lumora {
namespace {

// How much of a body may wait for a sink that has fallen behind. Beyond it the loop waits too,
// and with it every transfer of the process, rather than let the body pile up in memory; the
// sink's thread only writes a file and hands the bytes to digests, so the wait is short. The
// longest is a resumed download's first answer, whose sink first passes the kept part through
// the digests (a second or two for a gigabyte). No sink may wait for another transfer.
constexpr size_t kMaximumPendingBody = 1024 * 1024;

// The transfer loop's thread may still be at work (freeing a TLS connection) when the program
// exits right after the completion it waited for. OpenSSL's own clean-up at exit would free what
// that thread still holds, and the thread frees it again; the system frees it all anyway. The first
// initialisation of OpenSSL decides, hence at load time, before anything uses it.
[[maybe_unused]] const bool openSslKeptUntilExit =
    OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr) == 1;

}  // namespace

void ensureCurlInitialized() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CurlTransfer::CurlTransfer(const UrlRequest& request, const Limits& limits,
                           const NetworkSettings& network, BodySink sink,
                           const std::atomic<bool>& cancelled)
    : handle_(curl_easy_init()),
      sink_(std::move(sink)),
      cancelled_(cancelled),
      startsOnHttps_(request.url.scheme() == "https"),
      idleTimeout_(limits.idleTimeout),
      minimumSpeed_(limits.minimumSpeed),
      minimumSpeedWindow_(limits.minimumSpeedWindow) {
  curl_easy_setopt(handle_, CURLOPT_URL, request.url.absoluteString().c_str());
  curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, "http,https");
  // What starts on https stays on https: a redirect to plain http is refused.
  curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, startsOnHttps_ ? "https" : "http,https");
  curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, 16L);
  // No signals for timeouts: the process has other threads.
  curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle_, CURLOPT_SHARE, curlShare());
  // A request that starts while another to the same host is connecting waits to go as a stream
  // of that connection, when it turns out to speak HTTP/2. Over https the wait ends with the
  // handshake (ALPN); over plain http it would last until the first answer's head, so there
  // requests do not wait.
  if (startsOnHttps_) curl_easy_setopt(handle_, CURLOPT_PIPEWAIT, 1L);
  // Stopping a transfer whose name look-up is still running leaves the look-up's thread to end
  // on its own, rather than holding the loop (and every transfer) until it does.
  curl_easy_setopt(handle_, CURLOPT_QUICK_EXIT, 1L);
  applyNetworkSettings(handle_, network);
  // Whatever encoding libcurl can decode is accepted; the body arrives decoded.
  curl_easy_setopt(handle_, CURLOPT_ACCEPT_ENCODING, "");
  if (auto userAgent = applicationUserAgent(); !userAgent.empty()) {
    curl_easy_setopt(handle_, CURLOPT_USERAGENT, userAgent.c_str());
  }
  // libcurl says which proxy variable it took only in its informational text.
  curl_easy_setopt(handle_, CURLOPT_DEBUGFUNCTION, &CurlTransfer::onDebug);
  curl_easy_setopt(handle_, CURLOPT_DEBUGDATA, this);
  curl_easy_setopt(handle_, CURLOPT_VERBOSE, 1L);

  if (request.method == "GET") {
    curl_easy_setopt(handle_, CURLOPT_HTTPGET, 1L);
  } else if (request.method == "POST") {
    curl_easy_setopt(handle_, CURLOPT_POST, 1L);
  } else {
    curl_easy_setopt(handle_, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  if (!request.body.empty() || request.method == "POST") {
    curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(handle_, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
  }
  for (const auto& [name, value] : request.headers) {
    headerList_ = curl_slist_append(headerList_, (name + ": " + value).c_str());
  }
  // libcurl would otherwise add "Expect: 100-continue" to larger bodies.
  headerList_ = curl_slist_append(headerList_, "Expect:");
  curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headerList_);

  if (limits.connectTimeout.count() > 0) {
    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(limits.connectTimeout.count()));
  }
  if (limits.totalTimeout.count() > 0) {
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
  }
  if (limits.receiveBufferSize > 0) {
    curl_easy_setopt(handle_, CURLOPT_BUFFERSIZE, static_cast<long>(limits.receiveBufferSize));
  }

  curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
  curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
  curl_easy_setopt(handle_, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(handle_, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::onProgress);
  curl_easy_setopt(handle_, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(handle_, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorBuffer_);
}

CurlTransfer::~CurlTransfer() {
  curl_easy_cleanup(handle_);
  curl_slist_free_all(headerList_);
}

CurlTransfer::Outcome CurlTransfer::perform() {
  lastActivity_ = std::chrono::steady_clock::now();
  windowStart_ = lastActivity_;
  CurlTransferLoop::shared().add(
      handle_, [this] { return cancelled_ || sinkRefused_ || timedOut_; },
      [this](CURLcode code) {
        std::lock_guard lock(mutex_);
        finished_ = code;
        bodyArrived_.notify_all();
      });
  CURLcode code = deliverBody();
  Outcome outcome;
  if (code != CURLE_OK) {
    long osErrno = 0;
    curl_easy_getinfo(handle_, CURLINFO_OS_ERRNO, &osErrno);
    if (timedOut_) {
      outcome.error = UrlErrorCode::timedOut;
    } else if (cancelled_) {
      outcome.error = UrlErrorCode::cancelled;
    } else {
      outcome.error = urlErrorCodeForCurl(code, osErrno);
      describeFailure(code, outcome);
    }
  }
  long status = 0;
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
  long connectStatus = 0;
  curl_easy_getinfo(handle_, CURLINFO_HTTP_CONNECTCODE, &connectStatus);
  // A proxy's demand for credentials is no answer of the server's.
  if (!proxyVariable_.empty() && (status == 407 || connectStatus == 407) && !cancelled_) {
    outcome.error = UrlErrorCode::userAuthenticationRequired;
    outcome.detail =
        "the proxy (" + proxyVariable_ + ") asks for credentials it accepts: HTTP status 407";
    return outcome;
  }
  if (status > 0) outcome.response = currentResponse();
  return outcome;
}

CURLcode CurlTransfer::deliverBody() {
  std::string body;
  for (;;) {
    std::optional<CURLcode> finished;
    {
      std::unique_lock lock(mutex_);
      bodyArrived_.wait(lock, [this] { return !pendingBody_.empty() || finished_; });
      body.clear();
      body.swap(pendingBody_);  // the emptied buffer goes back to be filled again
      finished = finished_;
    }
    bodyTaken_.notify_all();
    // Nothing reaches the sink once the task is cancelled, not even what already arrived.
    if (!body.empty() && !sinkRefused_ && !cancelled_ && !sink_(body.data(), body.size())) {
      sinkRefused_ = true;
      bodyTaken_.notify_all();
      // The loop stops the transfer at its next turn, now.
      CurlTransferLoop::shared().wakeUp();
    }
    if (!finished) continue;
    if (cancelled_) return CURLE_ABORTED_BY_CALLBACK;  // also when the rest had arrived
    return sinkRefused_ ? CURLE_WRITE_ERROR : *finished;
  }
}

void CurlTransfer::describeFailure(CURLcode code, Outcome& outcome) const {
  outcome.detail = errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(code);
  if (code == CURLE_UNSUPPORTED_PROTOCOL && startsOnHttps_ && lastLocation_.starts_with("http:")) {
    outcome.error = UrlErrorCode::secureConnectionRequired;
    outcome.detail = "refused a redirect from https to plain http: " + lastLocation_;
    return;
  }
  long connectStatus = 0;
  curl_easy_getinfo(handle_, CURLINFO_HTTP_CONNECTCODE, &connectStatus);
  bool proxyFailed = code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_PROXY ||
                     code == CURLE_PROXY || connectStatus >= 300;
  if (!proxyVariable_.empty() && proxyFailed) {
    outcome.detail = "the proxy (" + proxyVariable_ + "): " + outcome.detail;
  }
}

Error CurlTransfer::errorOf(const Outcome& outcome) {
  return urlError(outcome.error.value_or(UrlErrorCode::unknown), outcome.detail);
}

HttpResponse CurlTransfer::response() const {
  std::lock_guard lock(mutex_);
  return head_;
}

int64_t CurlTransfer::expectedContentLength() const {
  std::lock_guard lock(mutex_);
  return head_.expectedContentLength;
}

HttpResponse CurlTransfer::currentResponse() const {
  long status = 0;
  curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
  const char* effectiveUrl = nullptr;
  curl_easy_getinfo(handle_, CURLINFO_EFFECTIVE_URL, &effectiveUrl);
  HttpResponse response;
  auto url = effectiveUrl ? Url::parse(effectiveUrl) : std::nullopt;
  response.url = url ? *url : Url();
  response.statusCode = static_cast<int>(status);
  {
    std::lock_guard lock(mutex_);
    response.headers = responseHeaders_;
  }
  // The announced length of an encoded body is not the length of the decoded bytes handed on.
  auto encoding = headerValue(response.headers, "Content-Encoding");
  if (!encoding || *encoding == "identity") {
    curl_off_t length = -1;
    curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    response.expectedContentLength = length;
  }
  return response;
}

size_t CurlTransfer::onBody(char* data, size_t size, size_t count, void* self) {
  auto* transfer = static_cast<CurlTransfer*>(self);
  std::unique_lock lock(transfer->mutex_);
  auto stopped = [transfer] { return transfer->cancelled_ || transfer->sinkRefused_; };
  // Cancellation sets no condition: it is looked at every so often.
  while (transfer->pendingBody_.size() >= kMaximumPendingBody && !stopped()) {
    transfer->bodyTaken_.wait_for(lock, std::chrono::milliseconds(100));
  }
  if (stopped()) return 0;
  transfer->pendingBody_.append(data, size * count);
  transfer->bodyArrived_.notify_all();
  return size * count;
}

size_t CurlTransfer::onHeader(char* data, size_t size, size_t count, void* self) {
  auto* transfer = static_cast<CurlTransfer*>(self);
  std::string_view line(data, size * count);
  // A new status line starts a new response (a redirect or an interim answer).
  if (line.starts_with("HTTP/")) {
    std::lock_guard lock(transfer->mutex_);
    transfer->responseHeaders_.clear();
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    std::lock_guard lock(transfer->mutex_);
    auto& header = transfer->responseHeaders_.emplace_back(
        std::string(trimmed(line.substr(0, colon))), std::string(trimmed(line.substr(colon + 1))));
    if (headerValue({header}, "Location")) transfer->lastLocation_ = header.second;
  } else if (trimmed(line).empty()) {
    // The head is whole: what the sink will ask about the body that follows.
    auto head = transfer->currentResponse();
    std::lock_guard lock(transfer->mutex_);
    transfer->head_ = std::move(head);
  }
  return size * count;
}

int CurlTransfer::onDebug(CURL*, curl_infotype type, char* data, size_t size, void* self) {
  if (type != CURLINFO_TEXT) return 0;
  // "Uses proxy env variable https_proxy == '…'": only the variable's name is kept, the value
  // may hold credentials.
  constexpr std::string_view kPrefix = "Uses proxy env variable ";
  std::string_view text(data, size);
  if (text.starts_with(kPrefix)) {
    text.remove_prefix(kPrefix.size());
    static_cast<CurlTransfer*>(self)->proxyVariable_ = std::string(text.substr(0, text.find(' ')));
  }
  return 0;
}

// libcurl calls this at least once a second, also while nothing arrives. A transfer found too
// slow is stopped by the loop (it asks timedOut_), not by failing this callback.
int CurlTransfer::onProgress(void* self, curl_off_t, curl_off_t downloaded, curl_off_t,
                             curl_off_t uploaded) {
  auto* transfer = static_cast<CurlTransfer*>(self);
  if (transfer->timedOut_) return 0;
  auto now = std::chrono::steady_clock::now();
  if (transfer->idleTimeout_.count() > 0) {
    if (downloaded != transfer->lastDownloaded_ || uploaded != transfer->lastUploaded_) {
      transfer->lastDownloaded_ = downloaded;
      transfer->lastUploaded_ = uploaded;
      transfer->lastActivity_ = now;
    } else if (now - transfer->lastActivity_ >= transfer->idleTimeout_) {
      transfer->timedOut_ = true;
      return 0;
    }
  }
  if (transfer->minimumSpeed_ > 0 && transfer->minimumSpeedWindow_.count() > 0 &&
      now - transfer->windowStart_ >= transfer->minimumSpeedWindow_) {
    auto window = std::chrono::duration<double>(now - transfer->windowStart_).count();
    auto received = static_cast<double>(downloaded - transfer->windowStartDownloaded_);
    if (received < static_cast<double>(transfer->minimumSpeed_) * window) {
      transfer->timedOut_ = true;
      return 0;
    }
    transfer->windowStart_ = now;
    transfer->windowStartDownloaded_ = downloaded;
  }
  return 0;
}

}  // namespace lumora
