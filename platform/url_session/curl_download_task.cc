#include "platform/url_session/curl_download_task.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/filesystem/unique_fd.h"

namespace lumora {
namespace {

constexpr size_t kDirectWriteSize = 64 * 1024;
constexpr std::string_view kTemporaryPrefix = "LumoraDownload_";
constexpr std::string_view kTemporarySuffix = ".tmp";

// The temporary file that holds the body; closed and, unless kept, removed when it goes.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& folder) {
    std::string pattern =
        (folder / (std::string(kTemporaryPrefix) + "XXXXXX" + std::string(kTemporarySuffix)))
            .string();
    fd_ = UniqueFd(mkostemps(pattern.data(), 4, O_CLOEXEC));
    if (fd_) path_ = pattern;
  }
  ~TemporaryFile() { remove(); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool isOpen() const { return static_cast<bool>(fd_); }
  const std::filesystem::path& path() const { return path_; }

  bool writeAll(const char* data, size_t size) {
    while (size > 0) {
      ssize_t written = ::write(fd_.get(), data, size);
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      data += written;
      size -= static_cast<size_t>(written);
    }
    return true;
  }

  // Closes the file and removes it if it is still there.
  void remove() {
    close();
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
  }

  // A write error can still surface when the file is closed.
  bool close() {
    if (!fd_) return true;
    return ::close(fd_.release()) == 0;
  }

 private:
  UniqueFd fd_;
  std::filesystem::path path_;
};

}  // namespace

void removeLeftoverDownloadFiles(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return;
  for (const auto& entry : entries) {
    std::string name = entry.path().filename().string();
    // A link of that name goes as a link; nothing is followed.
    if (name.starts_with(kTemporaryPrefix) && name.ends_with(kTemporarySuffix) &&
        entry.symlink_status(error).type() != std::filesystem::file_type::directory) {
      std::filesystem::remove(entry.path(), error);
    }
  }
}

CurlDownloadTask::CurlDownloadTask(Url url, UrlSessionConfiguration configuration,
                                   std::shared_ptr<DownloadDelegate> delegate)
    : url_(std::move(url)),
      configuration_(std::move(configuration)),
      delegate_(std::move(delegate)) {}

void CurlDownloadTask::resume() {
  if (started_.exchange(true)) return;
  // The thread keeps the task alive until the delegate has heard didComplete.
  std::thread([self = shared_from_this()] { self->run(); }).detach();
}

void CurlDownloadTask::run() {
  TemporaryFile file(configuration_.temporaryDirectory);
  if (!file.isOpen()) {
    delegate_->didComplete(urlError(UrlErrorCode::cannotCreateFile));
    return;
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
  int64_t totalWritten = 0;
  CurlTransfer* transferPtr = nullptr;

  // Writes what the buffer holds and tells the delegate; false when the file refused it.
  auto flush = [&] {
    if (buffer.empty()) return true;
    if (!file.writeAll(buffer.data(), buffer.size())) return false;
    auto written = static_cast<int64_t>(buffer.size());
    totalWritten += written;
    buffer.clear();
    delegate_->didWriteData(written, totalWritten, transferPtr->expectedContentLength());
    return true;
  };

  auto writeThrough = [&](const char* data, size_t size) {
    if (!file.writeAll(data, size)) return false;
    totalWritten += static_cast<int64_t>(size);
    delegate_->didWriteData(static_cast<int64_t>(size), totalWritten,
                            transferPtr->expectedContentLength());
    return true;
  };

  // The delegate sees the head once, before the first byte of its body.
  bool headSeen = false;
  bool refused = false;
  auto admitHead = [&](const HttpResponse& response) {
    headSeen = true;
    refused =
        delegate_->didReceiveResponse(response) == DownloadDelegate::ResponseDisposition::cancel;
    return !refused;
  };

  UrlRequest request{.url = url_};
  CurlTransfer transfer(
      request, limits,
      [&](const char* data, size_t size) {
        if (!headSeen && !admitHead(transferPtr->response())) return false;
        delegate_->didReceiveData(std::string_view(data, size));
        // Large reads go straight to the file: copying a gigabyte once more costs more than
        // the write calls it would save.
        if (buffer.empty() && size >= kDirectWriteSize) return writeThrough(data, size);
        buffer.insert(buffer.end(), data, data + size);
        return buffer.size() < configuration_.fileWriteBufferSize || flush();
      },
      cancelled_);
  transferPtr = &transfer;
  auto outcome = transfer.perform();
  if (!headSeen && !outcome.error && outcome.response) admitHead(*outcome.response);

  std::optional<Error> failure;
  if (refused) {
    failure = urlError(UrlErrorCode::cancelled);
  } else if (outcome.error) {
    failure = CurlTransfer::errorOf(outcome);
  } else if (!flush() || !file.close()) {
    failure = urlError(UrlErrorCode::cannotWriteToFile);
  }
  if (failure) {
    file.remove();
    delegate_->didComplete(*failure);
    return;
  }
  delegate_->didFinishDownloading(Url::fileURL(file.path()));
  // What the delegate left behind goes before the task reports its end.
  file.remove();
  delegate_->didComplete(std::nullopt);
}

}  // namespace lumora
