#pragma once

#include <filesystem>

#include "platform/error/error.h"

namespace lumora {

// Makes the missing folders of `folder` with mode 0755, whatever the umask this process was
// given: a folder root makes for every user (the Applications folder) must never be writable by
// others because its caller's umask said so. Folders already there are left as they are.
Result<void> makeSharedFolders(const std::filesystem::path& folder);

}  // namespace lumora
