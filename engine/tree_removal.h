#pragma once

#include <filesystem>

#include "platform/error/error.h"

namespace lumora {

// How deep a tree the installation copies and removes: far deeper than any bundle, shallow
// enough that the walk's recursion fits a small stack (the caller's limits are not root's to
// raise). A deeper tree fails with ELOOP.
inline constexpr int kMaximumTreeDepth = 128;

// Removes whatever is at the path, a folder with everything in it included; links are removed,
// never followed, and no change reaches through a link, even one swapped in while the removal
// runs. Folders without owner write permission (a bundle may ship read-only ones) are made
// writable first. Nothing at the path is not an error.
Result<void> removeTree(const std::filesystem::path& path);

}  // namespace lumora
