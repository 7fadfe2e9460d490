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
  // Copies until the end of `in`, whatever size it had when it was looked at; `copied` gets the
  // bytes of each step. Gives 0, or the errno of the failure.
  int copy(int in, int out, const std::function<void(uint64_t bytes)>& copied);

 private:
  enum class Method { copyFileRange, sendFile, readWrite };
  long readWrite(int in, int out);

  Method method_ = Method::copyFileRange;
  std::unique_ptr<char[]> buffer_;
};

}  // namespace lumora
