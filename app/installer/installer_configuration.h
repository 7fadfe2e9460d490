#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "app/flow/server_config.h"

namespace lumora {

// The three environment flags, read once when the installer starts.
struct RuntimeFlags {
  bool skipOnDiskCache = false;           // DOWNLOADER_SKIP_ON_DISK_CACHE
  bool forceNonAdmin = false;             // INSTALLER_FORCE_NON_ADMIN
  bool skipExistingVersionCheck = false;  // INSTALLER_SKIP_VERSION_CHECK
};

// Everything a run is configured with: the build's values, overridden where a front end lets
// the user override them, and the environment flags. Read here and nowhere else; the services
// get resolved values (endpoint URLs, paths, flags) from the factory.
struct InstallerConfiguration {
  ServerConfig servers;
  RuntimeFlags flags;
  std::string installerVersion;
  // Where the privileged agent and the helper tool are (LUMORA_PRIVILEGED_TOOLS_DIR).
  std::filesystem::path privilegedToolsDirectory;

  // The build's servers and version, the process environment's flags.
  static InstallerConfiguration fromBuildAndEnvironment();
};

// The server hosts the build was configured with (LUMORA_*_SERVER, LUMORA_LEGAL_HOST,
// LUMORA_CRASH_DSN).
ServerConfig serversFromBuild();

// Reads the flags through `getenv` (the process environment by default); a flag is on only
// when its variable's value is exactly "true".
RuntimeFlags readRuntimeFlags(const std::function<const char*(const char*)>& getenv = nullptr);

}  // namespace lumora
