/*
 * Opens a per-user log file for appending and wraps its descriptor in a sink that turns each
 * record into one timestamped line and writes it under a mutex. openFileLogSink creates the
 * missing parent folders, opens the file and hands the descriptor to the sink. The sink closes the
 * descriptor in its destructor, which runs when the last shared owner lets go.
 */
#include "platform/log/file_log_sink.h"

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>

namespace lumora {
namespace {

class FileLogSink final : public LogSink {
 public:
  explicit FileLogSink(int fd) : fd_(fd) {}
  ~FileLogSink() override { ::close(fd_); }
  FileLogSink(const FileLogSink&) = delete;
  FileLogSink& operator=(const FileLogSink&) = delete;

  void write(const LogRecord& record) override {
    auto now = std::chrono::system_clock::now();
    // The fraction is the remainder of the epoch milliseconds: at 12:00:05.042 the count ends in
    // …5042, so 42, which {:03} prints as "042".
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    // The time is floored to whole seconds so the chrono formatter prints no fraction of its own;
    // the fraction comes only from millis. The thread number is the kernel's thread id from
    // gettid.
    std::string line =
        fmt::format("{:%Y-%m-%d %H:%M:%S}.{:03} [{}] {} [{}:{}] {}\n",
                    std::chrono::floor<std::chrono::seconds>(now), millis, ::syscall(SYS_gettid),
                    logLevelName(record.level), record.subsystem, record.category, record.message);
    // One write per line under a lock: lines from several threads stay whole and in order.
    std::lock_guard lock(mutex_);
    const char* data = line.data();
    size_t left = line.size();
    while (left > 0) {
      ssize_t written = ::write(fd_, data, left);
      // A write interrupted by a signal before it took any byte is retried.
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return;  // a full disk loses log lines, never the installation
      // A short write moves past the bytes taken and loops to write the rest of the same line.
      data += written;
      left -= static_cast<size_t>(written);
    }
  }

 private:
  const int fd_;
  std::mutex mutex_;
};

}  // namespace

Result<std::shared_ptr<LogSink>> openFileLogSink(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return std::unexpected(posixError(error));
  // O_APPEND puts every write at the current end, even when another process appends as well.
  // O_NOFOLLOW makes the open fail when the path is a symbolic link. The mode 0600 applies only
  // when the file is created.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return std::unexpected(posixError(errno));
  return std::make_shared<FileLogSink>(fd);
}

}  // namespace lumora
