#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/error/error.h"

namespace lumora {

// Desktop entries (freedesktop.org .desktop files): how this system names applications to the
// desktop, for autostart at login and for default-application handling.

// One argument of an Exec line, always quoted: the characters the format reserves inside
// quotes (", `, $, \) get a backslash, and "%" is doubled so that it is not a field code.
std::string desktopExecArgument(const std::string& argument);

// The reverse for the first argument of an Exec line (as a key-file reader hands it over):
// the program that the entry runs, or nothing when the line cannot be split.
std::optional<std::string> desktopExecProgram(const std::string& exec);

// Writes a "[Desktop Entry]" group with the keys in order (values escaped as the format wants),
// atomically: a reader sees the old entry or the new one. Creates the folder.
Result<void> writeDesktopEntry(const std::filesystem::path& file,
                               const std::vector<std::pair<std::string, std::string>>& keys);

// A file name for an entry: the text with everything but letters, digits, '.', '-' and '_'
// replaced by '-', then ".desktop".
std::string desktopFileName(const std::string& text);

}  // namespace lumora
