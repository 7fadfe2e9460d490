/*
 * Opens a helper tool once with O_NOFOLLOW and judges only that descriptor. fstat gives its type,
 * owner and write bits, and the SHA-256 is read through the same descriptor, so every check and
 * the returned TrustedHelper concern one opened file. Each refusal is an EPERM error built by
 * refused, and failing system calls are reported through posixError.
 */
#include "platform/service_management/trusted_helper.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/digest/sha256.h"
#include "platform/service_management/service_management_error.h"

namespace lumora {
namespace {

Error refused(const std::filesystem::path& file, const std::string& why) {
  return PlatformError(kServiceManagementErrorDomain, EPERM,
                       "The helper tool " + file.string() + " " + why);
}

}  // namespace

Result<TrustedHelper> TrustedHelper::open(const std::filesystem::path& file,
                                          const std::vector<std::string>& trustedDigests) {
  // Not blocking, so that a FIFO put in its place cannot hold the agent.
  UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
  if (!fd) {
    // O_NOFOLLOW makes a link in the last path component fail with ELOOP, which is reported as a
    // refusal rather than as an I/O error.
    if (errno == ELOOP) return std::unexpected(refused(file, "is a symbolic link"));
    return std::unexpected(posixError(errno, "Cannot open the helper tool " + file.string()));
  }
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return std::unexpected(posixError(errno));
  if (!S_ISREG(st.st_mode)) return std::unexpected(refused(file, "is not a regular file"));
  if (st.st_uid != 0) return std::unexpected(refused(file, "is not owned by root"));
  if (st.st_mode & (S_IWGRP | S_IWOTH)) {
    return std::unexpected(refused(file, "is writable by group or others"));
  }
  auto digest = sha256OfDescriptor(fd.get());
  if (!digest) return std::unexpected(posixError(errno, "Cannot read " + file.string()));
  // The comparison is exact, so a digest must match a trusted entry character for character.
  if (std::find(trustedDigests.begin(), trustedDigests.end(), *digest) == trustedDigests.end()) {
    return std::unexpected(refused(file, "is not one this agent trusts (SHA-256 " + *digest + ")"));
  }
  return TrustedHelper(std::move(fd), file);
}

}  // namespace lumora
