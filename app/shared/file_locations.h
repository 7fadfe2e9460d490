#pragma once

#include <filesystem>

namespace lumora::file_locations {

// The per-user browser data folder: home + "Library/Application Support/LumoraBrowser"
// (QA marker files, the analytics identifier, the initial preferences).
std::filesystem::path browserDataFolder();

}  // namespace lumora::file_locations
