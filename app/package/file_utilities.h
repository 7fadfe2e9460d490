#pragma once

#include <filesystem>

#include "platform/error/error.h"

namespace lumora {

// The installer's scratch folder, <temporaryFolder>/LumoraWebInstaller-<uid>, private to the user
// (see makePrivateFolder) and held for this process (see holdFolderLock: a second installer waits
// for the first); when that name is taken by someone else, a fresh private folder beside it. A
// temporary folder in which another user could rename entries (writable by others without the
// sticky bit, anywhere on its path, or a folder of another user's) is refused with an error that
// says so. Fails with the file-system error of the creation or the refusal.
Result<std::filesystem::path> installerWorkingDirectory(
    const std::filesystem::path& temporaryFolder);

// Adds the three execute bits (octal 111) to the file's permissions.
Result<void> makeExecutable(const std::filesystem::path& file);

}  // namespace lumora
