#pragma once

#include <filesystem>

#include "platform/error/error.h"

namespace lumora {

// Removes whatever is at the path, a folder with everything in it included; links are removed,
// never followed. Folders without owner write permission (a bundle may ship read-only ones) are
// made writable first. Nothing at the path is not an error.
Result<void> removeTree(const std::filesystem::path& path);

}  // namespace lumora
