#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/error/error.h"
#include "platform/url/url.h"
#include "platform/url_session/network_settings.h"
#include "platform/url_session/url_request.h"

namespace lumora {

// A data or download task. Nothing happens before resume(); cancel() ends a running task with
// the URL error "cancelled" (-999).
class UrlSessionTask {
 public:
  virtual ~UrlSessionTask() = default;
  virtual void resume() = 0;
  virtual void cancel() = 0;
};

// Receives a data task's outcome exactly once, on a session callback thread: the body (possibly
// empty) and the response whenever an HTTP response arrived; no data, no response and an error
// when the transfer failed; no data, the response and "dataLengthExceedsMaximum" when the body
// was longer than the request's maximumBodySize.
using DataTaskCompletion =
    std::function<void(std::optional<std::string> data, std::optional<HttpResponse> response,
                       std::optional<Error> error)>;

// The delegate of a download task, called on the task's own delegate thread in this order:
// didReceiveResponse once the head has arrived, didReceiveData and didWriteData… (never after
// didFinishDownloading), then
// didFinishDownloading when the whole body arrived, then didComplete exactly once.
class DownloadDelegate {
 public:
  enum class ResponseDisposition { allow, cancel };

  virtual ~DownloadDelegate() = default;
  // The final answer's head (after redirects), once, before any of its body. `cancel` ends the
  // task as cancelled without taking the body: for an answer the delegate will not keep.
  virtual ResponseDisposition didReceiveResponse(const HttpResponse&) {
    return ResponseDisposition::allow;
  }
  // Every byte of the body, in order, as it arrives (before it reaches the file). The bytes are
  // valid during the call only. For a delegate that digests the body while it is written.
  // `cancel` ends the task as cancelled at once, and nothing of the body is kept, not even a
  // partial file's earlier part: for a body the delegate has seen is not the one it wants.
  virtual ResponseDisposition didReceiveData(std::string_view) {
    return ResponseDisposition::allow;
  }
  // `totalBytesExpectedToWrite` is -1 when the server announced no length.
  virtual void didWriteData(int64_t bytesWritten, int64_t totalBytesWritten,
                            int64_t totalBytesExpectedToWrite) = 0;
  // `location` is a temporary file holding the body. Move it away inside this call: it is
  // deleted when the call returns.
  virtual void didFinishDownloading(const Url& location) = 0;
  // No error: the transfer succeeded and didFinishDownloading has run.
  virtual void didComplete(std::optional<Error> error) = 0;
};

struct UrlSessionConfiguration {
  // How long a connection may take to be made.
  std::chrono::milliseconds connectTimeout = std::chrono::seconds(60);
  // How long a download may go without receiving a byte before it fails as timed out. A
  // download has no limit on its total time.
  std::chrono::milliseconds idleTimeout = std::chrono::seconds(60);
  // A download that receives less than `minimumSpeed` bytes a second on average over any
  // `minimumSpeedWindow` fails as timed out: a trickle meets the idle limit with every byte.
  // 0: no minimum.
  int64_t minimumSpeed = 1024;
  std::chrono::milliseconds minimumSpeedWindow = std::chrono::seconds(60);
  // Trust, proxy exemptions, and where download tasks keep the body until it is handed over
  // (files named "LumoraDownload_*.tmp"; removeLeftoverDownloadFiles clears what a killed run
  // left there), as the program's main read them.
  NetworkSettings network;
  // How much the transfer reads from the socket at once and writes to the file at once.
  size_t receiveBufferSize = 512 * 1024;
  size_t fileWriteBufferSize = 2 * 1024 * 1024;

  static UrlSessionConfiguration defaultConfiguration() { return {}; }
};

// Why an interface: the services make requests without knowing the HTTP stack, and tests can
// answer them from a script (ScriptedUrlSession). The real one runs on libcurl
// (makeUrlSession).
class UrlSession {
 public:
  virtual ~UrlSession() = default;

  // The process-wide session with the default configuration, whose network settings are the
  // defaults, not the environment's: a program's main makes its sessions from what it read. It
  // belongs to the platform layer and is never destroyed.
  static std::shared_ptr<UrlSession> shared();

  virtual std::shared_ptr<UrlSessionTask> dataTask(UrlRequest request,
                                                   DataTaskCompletion completion) = 0;
  // A plain GET of `url` whose body goes to a temporary file.
  virtual std::shared_ptr<UrlSessionTask> downloadTask(
      Url url, std::shared_ptr<DownloadDelegate> delegate) = 0;
  // A GET of `url` that can be resumed: the body goes to `partialFile`, and the validator the
  // server gave (ETag, else Last-Modified) is kept beside it. When both are there, only the
  // rest is asked for (Range and If-Range); the kept part is then passed to didReceiveData
  // before the new bytes and counts in didWriteData's totals. An answer that does not continue
  // it (a 200, a changed validator) starts the file over. After a failure the file stays for
  // the next task when it has a validator; didFinishDownloading hands over `partialFile`.
  virtual std::shared_ptr<UrlSessionTask> resumableDownloadTask(
      Url url, std::filesystem::path partialFile, std::shared_ptr<DownloadDelegate> delegate) = 0;
};

// The User-Agent every request of the process carries from then on, as the platform derives it
// from the application's name and version ("Lumora Installer/1.2.3"). Set it at start-up.
void setApplicationUserAgent(std::string_view userAgent);

// Removes what resumable download tasks kept of `partialFile`: the file and its validator.
void discardPartialDownload(const std::filesystem::path& partialFile);

// Removes the temporary files that download tasks of a killed process left in `folder`. Call it
// only while no download task uses that folder.
void removeLeftoverDownloadFiles(const std::filesystem::path& folder);

// A session on libcurl. Every task runs on a thread of its own, which is also the thread its
// completion or delegate is called on.
std::shared_ptr<UrlSession> makeUrlSession(UrlSessionConfiguration configuration);

}  // namespace lumora
