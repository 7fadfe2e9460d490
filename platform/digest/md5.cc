#include "platform/digest/md5.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/digest/evp_digest.h"
#include "platform/filesystem/unique_fd.h"

namespace lumora {
namespace {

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
  return digestOfDescriptor(fd.get(), EVP_md5());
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
