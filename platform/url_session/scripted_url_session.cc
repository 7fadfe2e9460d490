/*
 * Implements the scripted test session. Each task call records its request and takes the next
 * queued answer under one mutex, then returns a task whose resume() plays that answer on a
 * detached thread. A data answer goes straight to the completion. A download answer goes through
 * the delegate as progress per chunk, then either the error, or a temporary file followed by
 * success.
 */
#include "platform/url_session/scripted_url_session.h"

#include <fstream>
#include <functional>
#include <thread>

#include "platform/url_session/url_error.h"

namespace lumora {
namespace {

class ScriptedTask final : public UrlSessionTask {
 public:
  explicit ScriptedTask(std::function<void()> work) : work_(std::move(work)) {}
  void resume() override {
    // std::exchange empties work_, so a second resume() starts nothing; cancel() does nothing, so
    // a started answer always plays out.
    if (work_) std::thread(std::exchange(work_, nullptr)).detach();
  }
  void cancel() override {}

 private:
  std::function<void()> work_;
};

}  // namespace

ScriptedUrlSession::ScriptedUrlSession(std::filesystem::path temporaryDirectory)
    : temporaryDirectory_(std::move(temporaryDirectory)) {}

void ScriptedUrlSession::addDataAnswer(DataAnswer answer) {
  std::lock_guard lock(mutex_);
  dataAnswers_.push_back(std::move(answer));
}

void ScriptedUrlSession::addDownloadAnswer(DownloadAnswer answer) {
  std::lock_guard lock(mutex_);
  downloadAnswers_.push_back(std::move(answer));
}

std::vector<UrlRequest> ScriptedUrlSession::dataRequests() const {
  std::lock_guard lock(mutex_);
  return dataRequests_;
}

std::vector<Url> ScriptedUrlSession::downloadRequests() const {
  std::lock_guard lock(mutex_);
  return downloadRequests_;
}

std::shared_ptr<UrlSessionTask> ScriptedUrlSession::dataTask(UrlRequest request,
                                                             DataTaskCompletion completion) {
  // The default when the script has run out; the request is recorded either way.
  DataAnswer answer{.error = urlError(UrlErrorCode::unknown)};
  {
    std::lock_guard lock(mutex_);
    dataRequests_.push_back(request);
    if (!dataAnswers_.empty()) {
      answer = std::move(dataAnswers_.front());
      dataAnswers_.pop_front();
    }
  }
  // The answer is moved into the closure, so the detached thread owns it; the completion is
  // captured by copy.
  return std::make_shared<ScriptedTask>([answer = std::move(answer), completion] {
    completion(answer.data, answer.response, answer.error);
  });
}

std::shared_ptr<UrlSessionTask> ScriptedUrlSession::downloadTask(
    Url url, std::shared_ptr<DownloadDelegate> delegate) {
  DownloadAnswer answer{.error = urlError(UrlErrorCode::unknown)};
  {
    std::lock_guard lock(mutex_);
    downloadRequests_.push_back(url);
    if (!downloadAnswers_.empty()) {
      answer = std::move(downloadAnswers_.front());
      downloadAnswers_.pop_front();
    }
  }
  auto folder = temporaryDirectory_;
  return std::make_shared<ScriptedTask>([answer = std::move(answer), delegate, folder] {
    // Totals accumulate across chunks: chunks "ab" and "cde" report (2, 2, expected) then (3, 5,
    // expected). No didReceiveResponse or didReceiveData call is made.
    int64_t total = 0;
    for (const auto& chunk : answer.chunks) {
      total += static_cast<int64_t>(chunk.size());
      delegate->didWriteData(static_cast<int64_t>(chunk.size()), total, answer.expectedLength);
    }
    if (answer.error) {
      delegate->didComplete(answer.error);
      return;
    }
    auto path = folder / "ScriptedDownload.tmp";
    {
      std::ofstream out(path, std::ios::binary);
      for (const auto& chunk : answer.chunks) out << chunk;
    }
    delegate->didFinishDownloading(Url::fileURL(path));
    // The delegate may already have moved the file away, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    delegate->didComplete(std::nullopt);
  });
}

std::shared_ptr<UrlSessionTask> ScriptedUrlSession::resumableDownloadTask(
    Url url, std::filesystem::path, std::shared_ptr<DownloadDelegate> delegate) {
  return downloadTask(std::move(url), std::move(delegate));
}

}  // namespace lumora
