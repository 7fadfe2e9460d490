#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// The process environment as the installer reads it.
namespace environment {

// A flag is on only when the variable exists and its value is exactly "true".
bool isFlagText(const char* value);
bool flag(std::string_view name);

// The current user's home folder (HOME).
std::filesystem::path homeDirectory();
// The user's temporary folder (TMPDIR, else /tmp).
std::filesystem::path temporaryDirectory();

}  // namespace environment

// System locations such as /Applications and /Library resolve under a system root: "/" unless
// LUMORA_SYSTEM_ROOT names another folder at start-up, or a test sets one.
namespace system_root {

std::filesystem::path get();
void set(std::filesystem::path root);
// The real location of an absolute system path, e.g. "/Applications/Lumora Browser.app".
std::filesystem::path resolve(const std::filesystem::path& systemPath);

}  // namespace system_root

}  // namespace lumora
