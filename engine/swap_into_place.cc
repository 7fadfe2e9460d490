#include "engine/swap_into_place.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/file_error.h"
#include "engine/staging_names.h"
#include "platform/filesystem/rename_exchange.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

bool somethingAt(const fs::path& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

Result<std::optional<fs::path>> renamePair(const fs::path& staged, const fs::path& destination) {
  // Checked first so that a missing staged copy never moves the destination aside.
  if (!somethingAt(staged)) return std::unexpected(fileError(ENOENT, "move", staged.string()));
  std::optional<fs::path> replaced;
  if (somethingAt(destination)) {
    replaced = staging_names::replacedPath(destination, ::getpid());
    if (::rename(destination.c_str(), replaced->c_str()) != 0) {
      return std::unexpected(fileError(errno, "move", destination.string()));
    }
  }
  if (::rename(staged.c_str(), destination.c_str()) != 0) {
    int errnum = errno;
    if (replaced) ::rename(replaced->c_str(), destination.c_str());
    return std::unexpected(fileError(errnum, "move", staged.string()));
  }
  return replaced;
}

}  // namespace

Result<std::optional<fs::path>> swapIntoPlace(const fs::path& staged, const fs::path& destination,
                                              SwapMethod method) {
  Result<std::optional<fs::path>> swapped;
  int errnum = method == SwapMethod::exchange ? renameExchange(staged, destination) : ENOSYS;
  if (errnum == 0) {
    swapped = std::optional<fs::path>(staged);
  } else {
    bool noExchange = errnum == EINVAL || errnum == ENOSYS || errnum == EOPNOTSUPP;
    // ENOENT with an occupied destination means the staged copy is missing: nothing to move.
    bool emptyDestination = errnum == ENOENT && !somethingAt(destination);
    if (method == SwapMethod::exchange && !noExchange && !emptyDestination) {
      return std::unexpected(fileError(errnum, "move", staged.string()));
    }
    swapped = renamePair(staged, destination);
    if (!swapped) return swapped;
  }
  // The swap has happened whatever this gives: failing here would make the caller remove what
  // is now the old copy as if it were the staged one. A folder that cannot be synced leaves the
  // rename to the file system's own write-back.
  (void)syncFolder(destination.parent_path());
  return swapped;
}

Result<void> syncFileSystemOf(const fs::path& path) {
  if (int errnum = syncFileSystem(path); errnum != 0) {
    return std::unexpected(fileError(errnum, "sync", path.string()));
  }
  return {};
}

}  // namespace lumora
