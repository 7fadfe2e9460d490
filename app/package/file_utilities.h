#pragma once

#include <filesystem>

#include "platform/error/error.h"

namespace lumora {

// The installer's scratch folder, <temporaryFolder>/LumoraWebInstaller-<uid>, private to the user
// (see makePrivateFolder) and held for this process (see holdFolderLock: a second installer waits
// for the first); fails with the file-system error of the creation or the refusal.
Result<std::filesystem::path> installerWorkingDirectory(
    const std::filesystem::path& temporaryFolder);

// Adds the three execute bits (octal 111) to the file's permissions.
Result<void> makeExecutable(const std::filesystem::path& file);

}  // namespace lumora
