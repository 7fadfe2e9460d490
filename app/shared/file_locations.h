#pragma once

#include <filesystem>

#include "platform/environment/locations.h"

namespace lumora::file_locations {

// The per-user browser data folder: home + "Library/Application Support/LumoraBrowser"
// (QA marker files, the analytics identifier, the initial preferences).
std::filesystem::path browserDataFolder(const Locations& locations);

}  // namespace lumora::file_locations
