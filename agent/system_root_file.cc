/*
 * Reads the system root from the "system-root" file in a folder and refuses it unless both the
 * file and its folder are root's alone. The accepted path is normalized so that it compares equal
 * to a caller's expected root written another way.
 */
#include "agent/system_root_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/filesystem/unique_fd.h"
#include "platform/service_management/root_owned_folder.h"
#include "platform/service_management/service_management_error.h"

namespace lumora {
namespace {

constexpr size_t kMaximumBytes = 4096;

Error refused(const std::filesystem::path& file, const std::string& why) {
  return PlatformError(kServiceManagementErrorDomain, EPERM,
                       "The system root file " + file.string() + " " + why);
}

}  // namespace

Result<std::filesystem::path> readSystemRootFile(const std::filesystem::path& folder) {
  const auto file = folder / "system-root";
  // O_NOFOLLOW refuses a symlink in the file's place, and O_NONBLOCK keeps a FIFO there from
  // blocking the open; the fstat checks then apply to the very file that is read.
  UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!fd) {
    // A missing file means the default root "/"; any other open failure is refused.
    if (errno == ENOENT) return std::filesystem::path("/");
    return std::unexpected(refused(file, std::string("cannot be opened: ") + std::strerror(errno)));
  }
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) return std::unexpected(posixError(errno, file.string()));
  if (!S_ISREG(st.st_mode)) return std::unexpected(refused(file, "is not a regular file"));
  if (st.st_uid != 0) return std::unexpected(refused(file, "is not owned by root"));
  if (st.st_mode & (S_IWGRP | S_IWOTH)) {
    return std::unexpected(refused(file, "is writable by group or others"));
  }
  // Its folder must be root's alone too, or somebody could put another file in its place.
  if (auto checked = makeRootOwnedFolder(folder, folder); !checked) {
    return std::unexpected(checked.error());
  }
  // One byte more than the limit is read, so a longer file is seen as too long instead of being
  // cut short; a single read of at most 4097 bytes is taken as the whole file.
  std::string text(kMaximumBytes + 1, '\0');
  ssize_t n = ::read(fd.get(), text.data(), text.size());
  if (n < 0) return std::unexpected(posixError(errno, file.string()));
  text.resize(static_cast<size_t>(n));
  if (text.size() > kMaximumBytes) return std::unexpected(refused(file, "is too long"));
  // One trailing newline is dropped; any newline still left means more than one line.
  if (!text.empty() && text.back() == '\n') text.pop_back();
  std::filesystem::path root(text);
  if (text.empty() || text.find('\n') != std::string::npos || !root.is_absolute()) {
    return std::unexpected(refused(file, "does not hold one absolute path on one line"));
  }
  return normalizedSystemRoot(root);
}

std::filesystem::path normalizedSystemRoot(const std::filesystem::path& root) {
  auto normal = root.lexically_normal();
  // This drops the empty filename that a trailing "/" leaves: "/a/./b/" normalizes to "/a/b/",
  // whose parent_path is "/a/b", while "/" itself is kept.
  if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
  return normal;
}

}  // namespace lumora
