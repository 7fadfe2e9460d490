/*
 * Lists a folder through a duplicate descriptor that fdopendir takes over, so closing the listing
 * leaves the caller's descriptor open. Clearing errno before each readdir tells a read error from
 * the end of the listing.
 */
#include "platform/filesystem/directory_entries.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string_view>

namespace lumora {

Result<void> forEachDirectoryEntry(int dirFd,
                                   const std::function<Result<void>(const dirent&)>& visit,
                                   const std::function<Error(int errnum)>& listError) {
  int listFd = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
  if (listFd < 0) return std::unexpected(listError(errno));
  std::unique_ptr<DIR, int (*)(DIR*)> list(::fdopendir(listFd), &::closedir);
  if (!list) {
    // errno is saved before close can change it; since fdopendir failed, nothing owns listFd and
    // it is closed by hand.
    int errnum = errno;
    ::close(listFd);
    return std::unexpected(listError(errnum));
  }
  // The duplicate shares its position with `dirFd`: a folder listed before starts over.
  ::rewinddir(list.get());
  while (true) {
    errno = 0;
    const struct dirent* item = ::readdir(list.get());
    if (!item) {
      if (errno != 0) return std::unexpected(listError(errno));
      return {};
    }
    std::string_view name(item->d_name);
    if (name == "." || name == "..") continue;
    if (auto visited = visit(*item); !visited) return visited;
  }
}

}  // namespace lumora
