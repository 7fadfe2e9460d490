/*
 * Walks the path's components from the first, making each missing folder in turn.
 */
#include "platform/filesystem/shared_folders.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "platform/filesystem/unique_fd.h"

namespace lumora {

Result<void> makeSharedFolders(const std::filesystem::path& folder) {
  std::filesystem::path prefix;
  for (const auto& part : folder) {
    prefix /= part;
    // mkdir's mode is cut by the umask, so fchmod sets 0755 through a descriptor that does not
    // follow links; EEXIST leaves whatever is there untouched.
    if (::mkdir(prefix.c_str(), 0755) == 0) {
      UniqueFd made(::open(prefix.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
      if (!made || ::fchmod(made.get(), 0755) != 0) {
        return std::unexpected(posixError(errno, "Couldn't create " + prefix.string()));
      }
    } else if (errno != EEXIST) {
      return std::unexpected(posixError(errno, "Couldn't create " + prefix.string()));
    }
  }
  return {};
}

}  // namespace lumora
