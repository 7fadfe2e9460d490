#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/bundle/bundle.h"

namespace lumora::testing {

// Writes an application bundle folder: Contents/Info.plist with the given keys (none: no
// Info.plist at all) and, when the keys name one, an executable Contents/MacOS/<name>.
void writeBundle(const std::filesystem::path& bundle,
                 const std::optional<std::map<std::string, std::string>>& info,
                 PropertyListFormat format = PropertyListFormat::xml);

// The Info.plist keys of a valid browser bundle of the given version.
std::map<std::string, std::string> browserInfo(const std::string& version);

}  // namespace lumora::testing
