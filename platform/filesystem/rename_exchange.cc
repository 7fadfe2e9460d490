/*
 * Thin wrappers over renameat2, syncfs and fsync that give 0 or the errno instead of building an
 * Error.
 */
#include "platform/filesystem/rename_exchange.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "platform/filesystem/unique_fd.h"

namespace lumora {

int renameExchange(const std::filesystem::path& a, const std::filesystem::path& b) {
  // Called through syscall(2) so that the C library's version does not matter.
  if (::syscall(SYS_renameat2, AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) != 0) {
    return errno;
  }
  return 0;
}

int syncFileSystem(const std::filesystem::path& path) {
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // When open fails, the errno returned is open's, otherwise syncfs's; it is read before UniqueFd
  // closes the descriptor.
  if (!fd || ::syncfs(fd.get()) != 0) return errno;
  return 0;
}

int syncFolder(const std::filesystem::path& folder) {
  UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd || ::fsync(fd.get()) != 0) return errno;
  return 0;
}

}  // namespace lumora
