/*
 * Gives SHA-256 digests of a descriptor or of text, and both the MD5 and SHA-256 of a file in one
 * pass, all through the shared EVP helpers.
 */
#include "platform/digest/sha256.h"

#include <fcntl.h>

#include "platform/digest/evp_digest.h"
#include "platform/filesystem/unique_fd.h"

namespace lumora {

std::optional<std::string> sha256OfDescriptor(int fd) {
  return digestOfDescriptor(fd, EVP_sha256());
}

std::optional<Md5AndSha256> md5AndSha256OfFile(const std::filesystem::path& file) {
  UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd) return std::nullopt;
  ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
  // Both kinds get the same chunks from one read, and they come back in this order: md5 first,
  // then sha256.
  auto digests = digestsOfDescriptor(fd.get(), {EVP_md5(), EVP_sha256()});
  if (!digests) return std::nullopt;
  return Md5AndSha256{(*digests)[0], (*digests)[1]};
}

std::string sha256OfText(std::string_view text) {
  return digestOfText(text, EVP_sha256());
}

}  // namespace lumora
