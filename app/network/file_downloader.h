#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/network/package_downloader.h"
#include "platform/digest/streaming_md5.h"
#include "platform/error/error.h"
#include "platform/url/url.h"
#include "platform/url_session/url_session.h"

namespace lumora {

// The delegate of one package transfer: passes progress on, moves the finished file to
// `destination` and reports the result once. All of it runs on the transfer's delegate thread.
class FileDownloader final : public DownloadDelegate {
 public:
  using ProgressCompletion = ProgressCallback;
  using Completion = std::function<void(Result<std::filesystem::path> result)>;

  // `digest`, when given, receives every byte of the body as it arrives. A body that grows
  // past `maximumSize` stops there and ends as a package that does not match its manifest.
  FileDownloader(Url fromURL, std::filesystem::path destination,
                 ProgressCompletion progressCompletion, Completion completion,
                 std::shared_ptr<StreamingMd5> digest = nullptr,
                 std::optional<uint64_t> maximumSize = std::nullopt);

  const Url& fromURL() const { return fromURL_; }
  const std::filesystem::path& destination() const { return destination_; }

  // Takes only a 2xx answer: anything else (an error page, a redirect that was not followed)
  // is no package, and the transfer ends as downloadFailed naming the status.
  ResponseDisposition didReceiveResponse(const HttpResponse& response) override;
  // Passes totalBytesWritten of totalBytesExpectedToWrite on. Without a known, non-zero length
  // there is no progress to give, and nothing is passed on.
  // Digests the body as it arrives and stops it once it is longer than the maximum size.
  ResponseDisposition didReceiveData(std::string_view bytes) override;
  void didWriteData(int64_t bytesWritten, int64_t totalBytesWritten,
                    int64_t totalBytesExpectedToWrite) override;
  void didFinishDownloading(const Url& location) override;
  void didComplete(std::optional<Error> error) override;

  // The answer that was refused, once the transfer has ended; for deciding whether to try again.
  const std::optional<HttpResponse>& refusedResponse() const { return refused_; }

 private:
  const Url fromURL_;
  const std::filesystem::path destination_;
  const ProgressCompletion progressCompletion_;
  const Completion completion_;
  const std::shared_ptr<StreamingMd5> digest_;
  const std::optional<uint64_t> maximumSize_;
  // Delegate thread only: the bytes of the body so far, and whether they went past the maximum.
  uint64_t received_ = 0;
  bool tooLong_ = false;
  // Delegate thread only: the answer that was refused and its status error.
  std::optional<HttpResponse> refused_;
  std::optional<Error> refusal_;
};

}  // namespace lumora
