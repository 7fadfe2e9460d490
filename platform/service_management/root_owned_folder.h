#pragma once

#include <filesystem>

#include "platform/error/error.h"

namespace lumora {

// Makes `folder`, which lies under the absolute `systemRoot`, a folder that only root can
// change, and refuses one that is not: every folder from "/" down to it, along the path as
// written and along its real path, must be owned by root and writable by neither group nor
// others. Above the system root a folder writable by others is accepted when it is sticky
// (/tmp): nobody but root can rename or delete root's entries in it. Missing folders are
// created, owned by root and mode 0755, so that the client can reach the service socket.
Result<void> makeRootOwnedFolder(const std::filesystem::path& folder,
                                 const std::filesystem::path& systemRoot);

}  // namespace lumora
