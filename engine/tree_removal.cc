#include "engine/tree_removal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>

#include "engine/file_error.h"
#include "engine/unique_fd.h"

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
  int listFd = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
  if (listFd < 0) return std::unexpected(fileError(errno, "remove", path));
  std::unique_ptr<DIR, int (*)(DIR*)> list(::fdopendir(listFd), &::closedir);
  if (!list) {
    int errnum = errno;
    ::close(listFd);
    return std::unexpected(fileError(errnum, "remove", path));
  }
  while (true) {
    errno = 0;
    const struct dirent* item = ::readdir(list.get());
    if (!item) {
      if (errno != 0) return std::unexpected(fileError(errno, "remove", path));
      return {};
    }
    std::string_view name(item->d_name);
    if (name == "." || name == "..") continue;
    std::string childPath = path + "/" + item->d_name;
    // The entry's type saves a stat call for everything but folders.
    if (item->d_type != DT_DIR && item->d_type != DT_UNKNOWN) {
      if (::unlinkat(dirFd, item->d_name, 0) == 0 || errno == ENOENT) continue;
      return std::unexpected(fileError(errno, "remove", childPath));
    }
    struct stat st;
    if (::fstatat(dirFd, item->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) continue;
      return std::unexpected(fileError(errno, "remove", childPath));
    }
    if (S_ISDIR(st.st_mode)) {
      if (auto removed = removeDirectory(dirFd, item->d_name, st.st_mode, childPath); !removed) {
        return removed;
      }
    } else if (::unlinkat(dirFd, item->d_name, 0) != 0 && errno != ENOENT) {
      return std::unexpected(fileError(errno, "remove", childPath));
    }
  }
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
