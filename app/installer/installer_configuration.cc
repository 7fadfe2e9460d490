#include "app/installer/installer_configuration.h"

#include <cstdlib>

#include "build_config.h"
#include "platform/environment/environment.h"

namespace lumora {

ServerConfig serversFromBuild() {
  return ServerConfig{
      .updateServer = build_config::kUpdateServer,
      .analyticsServer = build_config::kAnalyticsServer,
      .tesseraServer = build_config::kTesseraServer,
      .legalHost = build_config::kLegalHost,
      .crashDsn = build_config::kCrashDsn,
  };
}

RuntimeFlags readRuntimeFlags(const std::function<const char*(const char*)>& getenv) {
  auto read = [&](const char* name) {
    return environment::isFlagText(getenv ? getenv(name) : std::getenv(name));
  };
  return RuntimeFlags{
      .skipOnDiskCache = read("DOWNLOADER_SKIP_ON_DISK_CACHE"),
      .forceNonAdmin = read("INSTALLER_FORCE_NON_ADMIN"),
      .skipExistingVersionCheck = read("INSTALLER_SKIP_VERSION_CHECK"),
  };
}

InstallerConfiguration InstallerConfiguration::fromBuildAndEnvironment() {
  return InstallerConfiguration{
      .servers = serversFromBuild(),
      .flags = readRuntimeFlags(),
      .installerVersion = build_config::kInstallerVersion,
      .privilegedToolsDirectory = build_config::kPrivilegedToolsDirectory,
  };
}

}  // namespace lumora
