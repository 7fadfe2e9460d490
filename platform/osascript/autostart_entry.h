#pragma once

#include <filesystem>
#include <string>

#include "platform/environment/locations.h"
#include "platform/error/error.h"

namespace lumora {

// Login items of this system: XDG autostart entries, which the desktop session starts at login.

// The user's autostart folder: autostart in the desktop's configuration folder.
std::filesystem::path autostartFolder(const Locations& locations);

// Makes the application bundle at the path start at login: an entry named after the bundle's
// identifier (or, without one, after `name`) whose command runs the bundle's executable.
// Paths in /Applications resolve under the system root. Adding the same bundle again replaces
// its entry. Gives the entry's file.
Result<std::filesystem::path> addAutostartEntry(const std::string& name,
                                                const std::filesystem::path& bundlePath,
                                                const Locations& locations);

}  // namespace lumora
