#pragma once

#include <filesystem>
#include <functional>

#include "platform/error/error.h"
#include "platform/url/url.h"
#include "platform/url_session/url_session.h"

namespace lumora {

// The delegate of one package transfer: passes progress on, moves the finished file to
// `destination` and reports the result once. All of it runs on the transfer's delegate thread.
class FileDownloader final : public DownloadDelegate {
 public:
  using ProgressCompletion = std::function<void(double ratio)>;
  using Completion = std::function<void(Result<std::filesystem::path> result)>;

  FileDownloader(Url fromURL, std::filesystem::path destination,
                 ProgressCompletion progressCompletion, Completion completion);

  const Url& fromURL() const { return fromURL_; }
  const std::filesystem::path& destination() const { return destination_; }

  // Passes totalBytesWritten / totalBytesExpectedToWrite on. Without a known, non-zero length
  // there is no ratio to give, and nothing is passed on.
  void didWriteData(int64_t bytesWritten, int64_t totalBytesWritten,
                    int64_t totalBytesExpectedToWrite) override;
  void didFinishDownloading(const Url& location) override;
  void didComplete(std::optional<Error> error) override;

 private:
  const Url fromURL_;
  const std::filesystem::path destination_;
  const ProgressCompletion progressCompletion_;
  const Completion completion_;
};

}  // namespace lumora
