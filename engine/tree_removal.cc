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

Result<void> removeContents(int dirFd, const std::string& path, int depth);

Result<void> removeEntry(int parentFd, const char* name, const std::string& path) {
  if (::unlinkat(parentFd, name, 0) == 0 || errno == ENOENT) return {};
  return std::unexpected(fileError(errno, "remove", path));
}

// Removes the folder `name` inside `parentFd`. Every change goes through a descriptor of the
// entry itself, opened without following a link: a name swapped for a link between a look and
// a change leads nowhere else (the link is then removed as a link).
Result<void> removeDirectory(int parentFd, const char* name, const std::string& path, int depth) {
  if (depth > kMaximumTreeDepth) return std::unexpected(fileError(ELOOP, "remove", path));
  UniqueFd entry(::openat(parentFd, name, O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (!entry) {
    if (errno == ENOENT) return {};
    return std::unexpected(fileError(errno, "remove", path));
  }
  struct stat st;
  if (::fstat(entry.get(), &st) != 0) return std::unexpected(fileError(errno, "remove", path));
  if (!S_ISDIR(st.st_mode)) return removeEntry(parentFd, name, path);
  // A bundle may ship folders without owner write permission: opened up first. chmod of the
  // descriptor's own /proc name changes the inode that was opened, never where a link leads.
  if ((st.st_mode & S_IRWXU) != S_IRWXU) {
    std::string self = "/proc/self/fd/" + std::to_string(entry.get());
    if (::chmod(self.c_str(), (st.st_mode & 07777) | S_IRWXU) != 0) {
      return std::unexpected(fileError(errno, "remove", path));
    }
  }
  UniqueFd dir(::openat(entry.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir) return std::unexpected(fileError(errno, "remove", path));
  entry.reset();
  if (auto removed = removeContents(dir.get(), path, depth); !removed) return removed;
  dir.reset();
  if (::unlinkat(parentFd, name, AT_REMOVEDIR) != 0 && errno != ENOENT) {
    return std::unexpected(fileError(errno, "remove", path));
  }
  return {};
}

Result<void> removeContents(int dirFd, const std::string& path, int depth) {
  return forEachDirectoryEntry(
      dirFd,
      [&](const dirent& item) -> Result<void> {
        std::string childPath = path + "/" + item.d_name;
        // The entry's type saves a look for everything but folders; unlinking never follows.
        if (item.d_type != DT_DIR && item.d_type != DT_UNKNOWN) {
          return removeEntry(dirFd, item.d_name, childPath);
        }
        return removeDirectory(dirFd, item.d_name, childPath, depth + 1);
      },
      [&](int errnum) { return fileError(errnum, "remove", path); });
}

}  // namespace

Result<void> removeTree(const std::filesystem::path& given) {
  // "a/b/" names b.
  const std::filesystem::path path = given.has_filename() ? given : given.parent_path();
  std::filesystem::path parent = path.parent_path().empty() ? "." : path.parent_path();
  UniqueFd parentFd(::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!parentFd) {
    if (errno == ENOENT) return {};
    return std::unexpected(fileError(errno, "remove", path.string()));
  }
  return removeDirectory(parentFd.get(), path.filename().c_str(), path.string(), 0);
}

}  // namespace lumora
