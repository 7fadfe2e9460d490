/*
 * Builds the folders a run uses, either from environment variables with fallbacks or all under one
 * base folder. It also maps absolute system paths under the configured root.
 */
#include "platform/environment/locations.h"

#include <cstdlib>

namespace lumora {
namespace {

// Only a value that starts with '/' counts; a null, empty or relative value gives the fallback.
std::filesystem::path absoluteOr(const char* value, std::filesystem::path fallback) {
  if (value && *value == '/') return value;
  return fallback;
}

}  // namespace

std::filesystem::path Locations::resolve(const std::filesystem::path& systemPath) const {
  // relative_path drops the leading '/', because joining an absolute path would replace systemRoot
  // instead of appending to it. E.g. root /r and /Applications give /r/Applications.
  return systemRoot / systemPath.relative_path();
}

Locations Locations::fromEnvironment(const std::function<const char*(const char*)>& getenv) {
  // With no reader given, the process environment is read.
  auto read = [&](const char* name) { return getenv ? getenv(name) : std::getenv(name); };
  Locations locations;
  const char* home = read("HOME");
  // An empty value is treated like an unset one and keeps the default.
  if (home && *home) locations.home = home;
  const char* temporary = read("TMPDIR");
  if (temporary && *temporary) locations.temporaryFolder = temporary;
  const char* root = read("LUMORA_SYSTEM_ROOT");
  if (root && *root) {
    std::error_code error;
    auto absolute = std::filesystem::absolute(root, error);
    // If making the path absolute fails, the value is kept as given.
    locations.systemRoot = error ? std::filesystem::path(root) : absolute;
  }
  // The XDG fallbacks are built from the home chosen above, so HOME has to be read first.
  locations.configHome = absoluteOr(read("XDG_CONFIG_HOME"), locations.home / ".config");
  locations.dataHome = absoluteOr(read("XDG_DATA_HOME"), locations.home / ".local" / "share");
  return locations;
}

Locations Locations::inside(const std::filesystem::path& base) {
  Locations locations;
  locations.home = base / "home";
  locations.temporaryFolder = base / "tmp";
  locations.systemRoot = base / "root";
  locations.configHome = locations.home / ".config";
  locations.dataHome = locations.home / ".local" / "share";
  return locations;
}

}  // namespace lumora
