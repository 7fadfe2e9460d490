#include "platform/digest/md5.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>
#include <vector>

#include "platform/digest/evp_digest.h"
#include "platform/filesystem/unique_fd.h"

namespace lumora {
namespace {

constexpr size_t kChunkSize = 0x100000;

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

DigestContext startMd5() {
  DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (context && EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) context.reset();
  return context;
}

}  // namespace

std::optional<std::string> md5OfFile(const std::filesystem::path& file) {
  UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd) return std::nullopt;
  ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
  auto context = startMd5();
  if (!context) return std::nullopt;
  std::vector<unsigned char> chunk(kChunkSize);
  while (true) {
    ssize_t got = ::read(fd.get(), chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    EVP_DigestUpdate(context.get(), chunk.data(), static_cast<size_t>(got));
  }
  return finishHex(context.get());
}

std::string md5OfText(std::string_view text) {
  auto context = startMd5();
  if (!context) return "";
  EVP_DigestUpdate(context.get(), text.data(), text.size());
  return finishHex(context.get());
}

bool sameDigest(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace lumora
