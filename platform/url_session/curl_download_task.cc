#include "platform/url_session/curl_download_task.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/filesystem/unique_fd.h"
#include "platform/url_session/download_body_file.h"
#include "platform/url_session/resume_validator.h"

namespace lumora {
namespace {

constexpr size_t kDirectWriteSize = 64 * 1024;
constexpr size_t kReplayChunkSize = 1024 * 1024;
// The longest that received bytes wait in the buffer before they are written (and reported):
// on a slow line progress then moves four times a second, and what arrived is kept.
constexpr std::chrono::milliseconds kLongestUnwrittenTime{250};

// Hands the kept part of a partial file to `receive`, so that a digest taken from
// didReceiveData covers the whole file. False when it could not be read or was refused.
bool replayKeptPart(const std::filesystem::path& file, int64_t length,
                    const std::function<bool(std::string_view)>& receive) {
  UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd) return false;
  std::vector<char> chunk(kReplayChunkSize);
  while (length > 0) {
    auto wanted = static_cast<size_t>(std::min<int64_t>(length, kReplayChunkSize));
    ssize_t got = ::read(fd.get(), chunk.data(), wanted);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    if (!receive(std::string_view(chunk.data(), static_cast<size_t>(got)))) return false;
    length -= got;
  }
  return true;
}

}  // namespace

CurlDownloadTask::CurlDownloadTask(Url url, UrlSessionConfiguration configuration,
                                   std::shared_ptr<DownloadDelegate> delegate,
                                   std::optional<std::filesystem::path> partialFile)
    : url_(std::move(url)),
      configuration_(std::move(configuration)),
      delegate_(std::move(delegate)),
      partialFile_(std::move(partialFile)) {}

void CurlDownloadTask::resume() {
  if (started_.exchange(true)) return;
  // The thread keeps the task alive until the delegate has heard didComplete.
  std::thread([self = shared_from_this()] { self->run(); }).detach();
}

void CurlDownloadTask::run() {
  auto file = partialFile_
                  ? DownloadBodyFile::partialAt(*partialFile_)
                  : DownloadBodyFile::temporaryIn(configuration_.network.temporaryDirectory);
  if (!file.isOpen()) {
    delegate_->didComplete(urlError(UrlErrorCode::cannotCreateFile));
    return;
  }
  // What an earlier task kept, and the validator that lets the rest be asked for.
  std::optional<std::string> keptValidator;
  int64_t kept = 0;
  if (partialFile_) {
    keptValidator = readKeptValidator(*partialFile_);
    if (keptValidator && !sendableValidator(*keptValidator)) keptValidator.reset();
    if (keptValidator) kept = file.size();
  }
  UrlRequest request{.url = url_};
  if (kept > 0) {
    request.headers = {{"Range", "bytes=" + std::to_string(kept) + "-"},
                       {"If-Range", *keptValidator}};
  }

  CurlTransfer::Limits limits{
      .connectTimeout = configuration_.connectTimeout,
      .totalTimeout = std::chrono::milliseconds(0),
      .idleTimeout = configuration_.idleTimeout,
      .receiveBufferSize = configuration_.receiveBufferSize,
      .minimumSpeed = configuration_.minimumSpeed,
      .minimumSpeedWindow = configuration_.minimumSpeedWindow,
  };
  std::vector<char> buffer;
  buffer.reserve(configuration_.fileWriteBufferSize);
  int64_t base = 0;  // what the file held before this answer's body
  int64_t totalWritten = 0;
  CurlTransfer* transferPtr = nullptr;

  auto expected = [&]() -> int64_t {
    int64_t length = transferPtr->expectedContentLength();
    return length < 0 ? -1 : length + base;
  };
  // Writes what the buffer holds and tells the delegate; false when the file refused it.
  auto lastFlush = std::chrono::steady_clock::now();
  auto flush = [&] {
    lastFlush = std::chrono::steady_clock::now();
    if (buffer.empty()) return true;
    if (!file.writeAll(buffer.data(), buffer.size())) return false;
    auto written = static_cast<int64_t>(buffer.size());
    totalWritten += written;
    buffer.clear();
    delegate_->didWriteData(written, totalWritten, expected());
    return true;
  };
  auto writeThrough = [&](const char* data, size_t size) {
    if (!file.writeAll(data, size)) return false;
    totalWritten += static_cast<int64_t>(size);
    delegate_->didWriteData(static_cast<int64_t>(size), totalWritten, expected());
    return true;
  };

  // The delegate sees the head once, before the first byte of its body. A partial file goes on
  // after its kept part when the answer continues it, and starts over otherwise.
  bool headSeen = false;
  bool refused = false;
  bool bodyRefused = false;
  auto receive = [&](std::string_view bytes) {
    bodyRefused = delegate_->didReceiveData(bytes) == DownloadDelegate::ResponseDisposition::cancel;
    return !bodyRefused;
  };
  auto admitHead = [&](const HttpResponse& response) {
    headSeen = true;
    refused =
        delegate_->didReceiveResponse(response) == DownloadDelegate::ResponseDisposition::cancel;
    if (refused || !partialFile_) return !refused;
    if (kept > 0 && continuesFrom(response, kept)) {
      if (!file.continueAtEnd() || !replayKeptPart(*partialFile_, kept, receive)) return false;
      base = totalWritten = kept;
    } else if (!file.startOver()) {
      return false;
    }
    writeKeptValidator(*partialFile_, resumeValidator(response));
    return true;
  };

  CurlTransfer transfer(
      request, limits, configuration_.network,
      [&](const char* data, size_t size) {
        if (!headSeen && !admitHead(transferPtr->response())) return false;
        if (!receive(std::string_view(data, size))) return false;
        // Large reads go straight to the file: copying a gigabyte once more costs more than
        // the write calls it would save.
        if (buffer.empty() && size >= kDirectWriteSize) return writeThrough(data, size);
        buffer.insert(buffer.end(), data, data + size);
        // On a slow line the buffer also goes to the file four times a second: what arrived is
        // kept for resuming even if the process is stopped, and progress moves.
        bool due = std::chrono::steady_clock::now() - lastFlush >= kLongestUnwrittenTime;
        return (buffer.size() < configuration_.fileWriteBufferSize && !due) || flush();
      },
      cancelled_);
  transferPtr = &transfer;
  auto outcome = transfer.perform();
  if (!headSeen && !outcome.error && outcome.response) admitHead(*outcome.response);

  std::optional<Error> failure;
  if (refused || bodyRefused) {
    failure = urlError(UrlErrorCode::cancelled);
  } else if (outcome.error) {
    failure = CurlTransfer::errorOf(outcome);
  } else if (!flush() || !file.close()) {
    failure = urlError(UrlErrorCode::cannotWriteToFile);
  }
  if (failure) {
    // A partial file that can be continued stays, with what the buffer still held.
    if (partialFile_ && !bodyRefused && readKeptValidator(*partialFile_)) {
      (void)flush();  // what does not reach the file is asked for again
      file.keep();
      (void)file.close();  // the same: a short file is only a shorter kept part
    } else {
      if (partialFile_) writeKeptValidator(*partialFile_, std::nullopt);
      file.remove();
    }
    delegate_->didComplete(*failure);
    return;
  }
  if (partialFile_) writeKeptValidator(*partialFile_, std::nullopt);
  delegate_->didFinishDownloading(Url::fileURL(file.path()));
  // What the delegate left of a temporary file goes before the task reports its end. A partial
  // file is the delegate's once handed over: a new task may already be writing to that path.
  if (partialFile_) {
    file.keep();
  } else {
    file.remove();
  }
  delegate_->didComplete(std::nullopt);
}

}  // namespace lumora
