/*
 * Gives the MD5 digests of files and of text through the shared EVP helpers, and compares
 * hexadecimal digests without regard to case.
 */
#include "platform/digest/md5.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include "platform/digest/evp_digest.h"
#include "platform/filesystem/unique_fd.h"
#include "platform/text/ascii_case.h"

namespace lumora {

std::optional<std::string> md5OfFile(const std::filesystem::path& file) {
  UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  // A file that cannot be opened gives nothing. The sequential hint lets the kernel read ahead for
  // the chunked pass.
  if (!fd) return std::nullopt;
  ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);
  return digestOfDescriptor(fd.get(), EVP_md5());
}

std::string md5OfText(std::string_view text) {
  return digestOfText(text, EVP_md5());
}

bool sameDigest(std::string_view a, std::string_view b) {
  return equalsIgnoringAsciiCase(a, b);
}

}  // namespace lumora
