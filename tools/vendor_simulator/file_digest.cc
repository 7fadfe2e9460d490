#include "tools/vendor_simulator/file_digest.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace lumora::simulator {
namespace {

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

std::string finish(EVP_MD_CTX* context) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(context, digest, &length);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 0xf];
  }
  return text;
}

std::optional<std::string> computeMd5(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr);
  std::vector<char> buffer(1 << 20);
  ssize_t got = 0;
  while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) {
    EVP_DigestUpdate(context.get(), buffer.data(), static_cast<size_t>(got));
  }
  ::close(fd);
  if (got < 0) return std::nullopt;
  return finish(context.get());
}

}  // namespace

std::optional<std::string> FileDigests::md5(const std::filesystem::path& file) {
  std::error_code error;
  auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  auto time = std::filesystem::last_write_time(file, error);
  if (error) return std::nullopt;
  {
    std::lock_guard lock(mutex_);
    auto found = entries_.find(file);
    if (found != entries_.end() && found->second.size == size && found->second.time == time) {
      return found->second.md5;
    }
  }
  auto md5 = computeMd5(file);
  if (!md5) return std::nullopt;
  std::lock_guard lock(mutex_);
  entries_[file] = {size, time, *md5};
  return md5;
}

std::string md5OfText(const std::string& text) {
  DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr);
  EVP_DigestUpdate(context.get(), text.data(), text.size());
  return finish(context.get());
}

}  // namespace lumora::simulator
