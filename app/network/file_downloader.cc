/*
 * Turns the delegate calls of one package transfer into a single result for the caller. The
 * session is expected to call didReceiveResponse, then didReceiveData and didWriteData as the body
 * arrives, then didFinishDownloading with its temporary file, and finally didComplete. The earlier
 * calls leave state that didComplete reads to choose its error: the refused answer, the byte count
 * and the too-long flag. Success is reported from didFinishDownloading, and didComplete reports
 * only failures.
 */
#include "app/network/file_downloader.h"

#include <filesystem>
#include <system_error>

#include "app/network/browser_download_errors.h"
#include "platform/log/logger.h"
#include "platform/url_session/url_error.h"

namespace lumora {
namespace {

const Logger& log() {
  // Created once and never deleted, so logging still works while other statics are destroyed at
  // exit.
  static const auto* logger = new Logger("BrowserDownloader");
  return *logger;
}

// Moves a file, copying it when source and destination lie on different file systems.
std::error_code moveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  // A successful rename also returns here, with an empty error; only a move across file systems
  // goes on to the copy.
  if (error != std::errc::cross_device_link) return error;
  error.clear();
  std::filesystem::copy_file(from, to, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(to, ignored);
    return error;
  }
  std::filesystem::remove(from, error);
  return {};
}

}  // namespace

FileDownloader::FileDownloader(Url fromURL, std::filesystem::path destination,
                               ProgressCompletion progressCompletion, Completion completion,
                               std::shared_ptr<StreamingMd5> digest,
                               std::optional<uint64_t> maximumSize)
    : fromURL_(std::move(fromURL)),
      destination_(std::move(destination)),
      progressCompletion_(std::move(progressCompletion)),
      completion_(std::move(completion)),
      digest_(std::move(digest)),
      maximumSize_(maximumSize) {}

DownloadDelegate::ResponseDisposition FileDownloader::didReceiveResponse(
    const HttpResponse& response) {
  if (response.statusCode >= 200 && response.statusCode <= 299) {
    return ResponseDisposition::allow;
  }
  refused_ = response;
  // The status error, including any Retry-After value, is kept because didComplete will then see
  // only the session's cancellation. A 404 is logged as HTTP status 404.
  refusal_ = httpStatusError(response.statusCode, headerValue(response.headers, "Retry-After"));
  return ResponseDisposition::cancel;
}

DownloadDelegate::ResponseDisposition FileDownloader::didReceiveData(std::string_view bytes) {
  received_ += bytes.size();
  // The count grows before the check, so the chunk that passes the limit is never digested. With a
  // maximum of 100, 90 received and a chunk of 20, the count reaches 110 and the body stops;
  // exactly 100 is still allowed.
  if (maximumSize_ && received_ > *maximumSize_) {
    tooLong_ = true;
    return ResponseDisposition::cancel;
  }
  if (digest_) digest_->append(bytes);
  return ResponseDisposition::allow;
}

void FileDownloader::didWriteData(int64_t, int64_t totalBytesWritten,
                                  int64_t totalBytesExpectedToWrite) {
  if (totalBytesExpectedToWrite <= 0) return;
  progressCompletion_({.bytes = totalBytesWritten, .totalBytes = totalBytesExpectedToWrite});
}

void FileDownloader::didFinishDownloading(const Url& location) {
  std::error_code error;
  // copy_file in moveFile fails when the destination exists, so an old file is removed first. An
  // error from exists or remove skips the move and ends as movingFileFailed.
  if (std::filesystem::exists(destination_, error)) std::filesystem::remove(destination_, error);
  if (!error) error = moveFile(location.filePath(), destination_);
  if (error) {
    Error moveError = posixError(error);
    log().error("Error when downloading file {}", moveError.localizedDescription());
    completion_(std::unexpected(Error(BrowserDownloadErrors::movingFileFailed(moveError))));
    return;
  }
  log().info("Finished downloading browser");
  completion_(destination_);
}

void FileDownloader::didComplete(std::optional<Error> error) {
  // Success was reported when the file was moved.
  if (!error) return;
  // The size limit is checked before any refused status. tooLong_ is set only when maximumSize_
  // holds a value, which is what lets the dereference below work.
  if (tooLong_) {
    log().error("The package is longer than its signed manifest's {} bytes; stopped there",
                *maximumSize_);
    completion_(std::unexpected(Error(BrowserDownloadErrors::manifestMismatch())));
    return;
  }
  Error failure = refusal_.value_or(*error);
  log().error("Error when downloading file {}", failure.localizedDescription());
  completion_(std::unexpected(Error(BrowserDownloadErrors::downloadFailed(failure))));
}

}  // namespace lumora
