#pragma once

#include <string>

// The product's names and paths, shared by the installer and the helper.
namespace lumora::constants {

// Names and paths.
inline constexpr const char* kBrowserApplicationFileName = "Lumora Browser.app";
// "Lumora Browser": the file name without ".app".
const std::string& browserName();
// "LumoraBrowser": the browser name without blanks; names the per-user data folder.
const std::string& browserNameWithoutSpaces();
inline constexpr const char* kInstalledApplicationPath = "/Applications/Lumora Browser.app";
inline constexpr const char* kBrowserBundleIdentifier = "org.lumora.browser";
inline constexpr const char* kInstallerWorkingFolderName = "LumoraWebInstaller";
inline constexpr const char* kInstallerBundleIdentifier = "org.lumora.webinstaller";
inline constexpr const char* kProductWord = "Lumora";

}  // namespace lumora::constants
