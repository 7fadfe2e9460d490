#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace lumora {

// Copies the data of one open file into another with the fastest way the file systems allow:
// copy_file_range (reflinks and server-side copies included), else sendfile, else read and
// write. The way that works is kept for the next file.
class FileDataCopier {
 public:
  // Copies from the current position of `in` to that of `out` until the end of `in` or until
  // `limit` bytes are copied, whichever comes first (a file that grows while it is copied is
  // not followed past the limit); `copied` gets the bytes of each step. Gives 0, or the errno
  // of the failure.
  int copy(int in, int out, const std::function<void(uint64_t bytes)>& copied,
           uint64_t limit = UINT64_MAX);

 private:
  enum class Method { copyFileRange, sendFile, readWrite };
  long readWrite(int in, int out, size_t most);

  Method method_ = Method::copyFileRange;
  std::unique_ptr<char[]> buffer_;
};

}  // namespace lumora
