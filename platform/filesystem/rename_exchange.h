#pragma once

#include <filesystem>

namespace lumora {

// Swaps the two paths in one step (renameat2 with RENAME_EXCHANGE): each name always holds one
// of the two items. Gives 0, or the errno of the failure (EINVAL or ENOSYS where the file system
// or kernel cannot).
int renameExchange(const std::filesystem::path& a, const std::filesystem::path& b);

// Writes everything of the file system holding `path` to disk (syncfs). Gives 0 or the errno.
int syncFileSystem(const std::filesystem::path& path);

// Writes the folder's entries to disk (fsync of the folder). Gives 0 or the errno.
int syncFolder(const std::filesystem::path& folder);

}  // namespace lumora
