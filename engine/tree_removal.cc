#include "engine/tree_removal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "engine/file_error.h"
#include "platform/filesystem/directory_entries.h"
#include "platform/filesystem/unique_fd.h"

namespace lumora {
namespace {

constexpr int kOpenDirectory = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

Result<void> removeContents(int dirFd, const std::string& path);

// Removes the folder `name` inside `parentFd`, given its current mode.
Result<void> removeDirectory(int parentFd, const char* name, mode_t mode, const std::string& path) {
  if ((mode & S_IRWXU) != S_IRWXU && ::fchmodat(parentFd, name, (mode & 07777) | S_IRWXU, 0) != 0) {
    return std::unexpected(fileError(errno, "remove", path));
  }
  UniqueFd dir(::openat(parentFd, name, kOpenDirectory));
  if (!dir) return std::unexpected(fileError(errno, "remove", path));
  if (auto removed = removeContents(dir.get(), path); !removed) return removed;
  dir.reset();
  if (::unlinkat(parentFd, name, AT_REMOVEDIR) != 0 && errno != ENOENT) {
    return std::unexpected(fileError(errno, "remove", path));
  }
  return {};
}

Result<void> removeContents(int dirFd, const std::string& path) {
  return forEachDirectoryEntry(
      dirFd,
      [&](const dirent& item) -> Result<void> {
        std::string childPath = path + "/" + item.d_name;
        // The entry's type saves a stat call for everything but folders.
        if (item.d_type != DT_DIR && item.d_type != DT_UNKNOWN) {
          if (::unlinkat(dirFd, item.d_name, 0) == 0 || errno == ENOENT) return {};
          return std::unexpected(fileError(errno, "remove", childPath));
        }
        struct stat st;
        if (::fstatat(dirFd, item.d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
          if (errno == ENOENT) return {};
          return std::unexpected(fileError(errno, "remove", childPath));
        }
        if (S_ISDIR(st.st_mode)) return removeDirectory(dirFd, item.d_name, st.st_mode, childPath);
        if (::unlinkat(dirFd, item.d_name, 0) != 0 && errno != ENOENT) {
          return std::unexpected(fileError(errno, "remove", childPath));
        }
        return {};
      },
      [&](int errnum) { return fileError(errnum, "remove", path); });
}

}  // namespace

Result<void> removeTree(const std::filesystem::path& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno == ENOENT) return {};
    return std::unexpected(fileError(errno, "remove", path.string()));
  }
  if (!S_ISDIR(st.st_mode)) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
      return std::unexpected(fileError(errno, "remove", path.string()));
    }
    return {};
  }
  return removeDirectory(AT_FDCWD, path.c_str(), st.st_mode, path.string());
}

}  // namespace lumora
