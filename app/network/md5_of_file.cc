/*
 * Computes a file's MD5 as lower-case hex and compares two hex digests without regard to case. The
 * file is read through a POSIX descriptor in 1 MiB chunks, and each chunk is fed to OpenSSL's EVP
 * digest. Failing to open the file, set up the digest or read returns nothing rather than a
 * partial digest.
 */
#include "app/network/md5_of_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>
#include <vector>

namespace lumora {
namespace {

// 0x100000 bytes is 1 MiB, the size of the buffer allocated once per call.
constexpr size_t kChunkSize = 0x100000;

// Closes the descriptor on every return path of md5OfFile. Copying is deleted so two owners never
// close the same number.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::optional<std::string> md5OfFile(const Url& file) {
  FileDescriptor fd(::open(file.filePath().c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return std::nullopt;
  ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);

  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                  &EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) return std::nullopt;

  std::vector<unsigned char> chunk(kChunkSize);
  while (true) {
    ssize_t got = ::read(fd.get(), chunk.data(), chunk.size());
    // A read interrupted by a signal is retried; any other read error gives nothing.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    EVP_DigestUpdate(context.get(), chunk.data(), static_cast<size_t>(got));
  }

  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(context.get(), digest, &length);
  std::string text;
  text.reserve(length * 2);
  // MD5 gives 16 bytes, written as 32 characters; a byte 0x0a becomes "0a".
  for (unsigned int i = 0; i < length; ++i) text += fmt::format("{:02x}", digest[i]);
  return text;
}

bool sameDigest(std::string_view a, std::string_view b) {
  // Sizes are compared first, so std::equal never reads past the end of b. "ABC" matches "abc".
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace lumora
