#pragma once

#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/url_session/url_session.h"

namespace lumora {

// The test double of UrlSession: answers from a script, on a thread of its own per task as the
// real session does, and records what was asked. Answers outcomes the real stand-in never
// produces (a response without data, nothing at all) so that callers' handling can be tested.
class ScriptedUrlSession final : public UrlSession {
 public:
  struct DataAnswer {
    std::optional<std::string> data{};
    std::optional<HttpResponse> response{};
    std::optional<Error> error{};
  };
  struct DownloadAnswer {
    std::vector<std::string> chunks{};  // each one didWriteData
    int64_t expectedLength = -1;        // as reported with every chunk
    std::optional<Error> error{};       // set: didComplete(error) after the chunks
  };

  explicit ScriptedUrlSession(std::filesystem::path temporaryDirectory);

  // Answers are used in order; a task without an answer left fails with "unknown error".
  void addDataAnswer(DataAnswer answer);
  void addDownloadAnswer(DownloadAnswer answer);

  std::vector<UrlRequest> dataRequests() const;
  std::vector<Url> downloadRequests() const;

  std::shared_ptr<UrlSessionTask> dataTask(UrlRequest request,
                                           DataTaskCompletion completion) override;
  std::shared_ptr<UrlSessionTask> downloadTask(Url url,
                                               std::shared_ptr<DownloadDelegate> delegate) override;
  // Answered as a plain download task: the script decides what arrives.
  std::shared_ptr<UrlSessionTask> resumableDownloadTask(
      Url url, std::filesystem::path partialFile,
      std::shared_ptr<DownloadDelegate> delegate) override;

 private:
  const std::filesystem::path temporaryDirectory_;
  mutable std::mutex mutex_;
  std::deque<DataAnswer> dataAnswers_;
  std::deque<DownloadAnswer> downloadAnswers_;
  std::vector<UrlRequest> dataRequests_;
  std::vector<Url> downloadRequests_;
};

}  // namespace lumora
