/*
 * Computes OpenSSL digests as lower-case hexadecimal, either of bytes in memory or of an open
 * file. For a file, it reads the data once and feeds each chunk to one context per requested kind,
 * so several digests cost a single pass. finishHex then ends each context and formats the result.
 */
#include "platform/digest/evp_digest.h"

#include <unistd.h>

#include <cerrno>
#include <memory>
#include <vector>

namespace lumora {

std::string finishHex(EVP_MD_CTX* context) {
  // EVP_MAX_MD_SIZE holds any digest OpenSSL makes; `length` tells how much was used, e.g. 16
  // bytes for MD5, giving 32 characters.
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(context, digest, &length);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // The high nibble comes first, so the byte 0x0f becomes "0f".
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 0xf];
  }
  return text;
}

std::optional<std::vector<std::string>> digestsOfDescriptor(
    int fd, std::initializer_list<const EVP_MD*> kinds) {
  using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;
  std::vector<Context> contexts;
  for (const EVP_MD* kind : kinds) {
    contexts.emplace_back(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!contexts.back() || EVP_DigestInit_ex(contexts.back().get(), kind, nullptr) != 1) {
      return std::nullopt;
    }
  }
  // One 1 MiB buffer is reused for the whole file, so memory use does not grow with the file's
  // size.
  std::vector<unsigned char> chunk(0x100000);
  off_t offset = 0;
  while (true) {
    // Reading at an explicit offset leaves the descriptor's own position untouched.
    ssize_t got = ::pread(fd, chunk.data(), chunk.size(), offset);
    // A read interrupted by a signal is retried at the same offset.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    // Zero bytes means the end of the file; an empty file still gets each kind's digest of no
    // data.
    if (got == 0) break;
    for (auto& context : contexts) {
      EVP_DigestUpdate(context.get(), chunk.data(), static_cast<size_t>(got));
    }
    offset += got;
  }
  std::vector<std::string> digests;
  for (auto& context : contexts) digests.push_back(finishHex(context.get()));
  return digests;
}

std::optional<std::string> digestOfDescriptor(int fd, const EVP_MD* kind) {
  auto digests = digestsOfDescriptor(fd, {kind});
  if (!digests) return std::nullopt;
  return digests->front();
}

std::string digestOfText(std::string_view text, const EVP_MD* kind) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                  &EVP_MD_CTX_free);
  // A failure gives an empty string, which callers can tell apart from any real digest.
  if (!context || EVP_DigestInit_ex(context.get(), kind, nullptr) != 1) return "";
  EVP_DigestUpdate(context.get(), text.data(), text.size());
  return finishHex(context.get());
}

}  // namespace lumora
