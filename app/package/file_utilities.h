#pragma once

#include <filesystem>

#include "platform/error/error.h"

namespace lumora {

// The installer's scratch folder, $TMPDIR/LumoraWebInstaller, created with its parents if
// missing; fails with the file-system error of the creation.
Result<std::filesystem::path> installerWorkingDirectory();

// Adds the three execute bits (octal 111) to the file's permissions.
Result<void> makeExecutable(const std::filesystem::path& file);

}  // namespace lumora
