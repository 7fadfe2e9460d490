#include "platform/filesystem/file_data_copy.h"

#include <sys/sendfile.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/filesystem/write_all.h"

namespace lumora {
namespace {

// Large enough that the kernel streams without pause, small enough that progress is reported
// several times a second even inside one big file.
constexpr size_t kKernelChunk = size_t{16} << 20;
constexpr size_t kBufferSize = size_t{1} << 20;

// Errors that mean "this way of copying is not available here", not "the copy failed".
bool meansUnsupported(int errnum) {
  return errnum == EXDEV || errnum == EINVAL || errnum == ENOSYS || errnum == EOPNOTSUPP;
}

}  // namespace

int FileDataCopier::copy(int in, int out, const std::function<void(uint64_t bytes)>& copied,
                         uint64_t limit) {
  uint64_t left = limit;
  while (left > 0) {
    const size_t step = static_cast<size_t>(std::min<uint64_t>(left, kKernelChunk));
    ssize_t n = -1;
    switch (method_) {
      case Method::copyFileRange:
        n = ::copy_file_range(in, nullptr, out, nullptr, step, 0);
        if (n < 0 && meansUnsupported(errno)) {
          method_ = Method::sendFile;
          continue;
        }
        break;
      case Method::sendFile:
        n = ::sendfile(out, in, nullptr, step);
        if (n < 0 && meansUnsupported(errno)) {
          method_ = Method::readWrite;
          continue;
        }
        break;
      case Method::readWrite:
        n = readWrite(in, out, step);
        break;
    }
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return 0;
    left -= static_cast<uint64_t>(n);
    if (copied) copied(static_cast<uint64_t>(n));
  }
  return 0;
}

long FileDataCopier::readWrite(int in, int out, size_t most) {
  if (!buffer_) buffer_ = std::make_unique<char[]>(kBufferSize);
  ssize_t n = ::read(in, buffer_.get(), std::min(most, kBufferSize));
  if (n <= 0) return n;
  return writeAll(out, std::string_view(buffer_.get(), static_cast<size_t>(n))) ? n : -1;
}

}  // namespace lumora
