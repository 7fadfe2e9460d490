#pragma once

#include <dirent.h>

#include <functional>

#include "platform/error/error.h"

namespace lumora {

// Calls `visit` for every entry of the open folder `dirFd` but "." and "..", in the order the
// file system lists them, and stops at the first error `visit` gives. The folder's own
// descriptor stays open (the listing reads through a duplicate). A failure to
// list is `listError(errno)`, so that callers word it as their operation. Each call lists the
// whole folder, however often it was listed before.
Result<void> forEachDirectoryEntry(int dirFd,
                                   const std::function<Result<void>(const dirent&)>& visit,
                                   const std::function<Error(int errnum)>& listError);

}  // namespace lumora
