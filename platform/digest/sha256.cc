#include "platform/digest/sha256.h"

#include <fcntl.h>

#include <memory>

#include "platform/digest/evp_digest.h"
#include "platform/filesystem/unique_fd.h"

namespace lumora {

std::optional<std::string> sha256OfDescriptor(int fd) {
  return digestOfDescriptor(fd, EVP_sha256());
}

std::optional<std::string> sha256OfFile(const std::filesystem::path& file) {
  UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd) return std::nullopt;
  return sha256OfDescriptor(fd.get());
}

std::string sha256OfText(std::string_view text) {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                  EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) return "";
  EVP_DigestUpdate(context.get(), text.data(), text.size());
  return finishHex(context.get());
}

}  // namespace lumora
