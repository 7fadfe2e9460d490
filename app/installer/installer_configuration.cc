/*
 * Builds the run's configuration from the build's constants and the process environment, and
 * checks and prints parts of it. fromBuildAndEnvironment gathers the servers, the three runtime
 * flags, the folders (the privileged tools folder is worked out from where the running program
 * lives), the network settings, the log switch and the vendor keys. serverConfigurationProblem
 * checks the servers before anything starts, and versionText renders what --version prints.
 */
#include "app/installer/installer_configuration.h"

#include <fmt/format.h>

#include <cstdlib>
#include <utility>

#include "app/shared/message_language.h"
#include "build_config.h"
#include "platform/environment/environment.h"
#include "platform/log/logger.h"
#include "platform/url/url.h"

namespace lumora {

std::optional<std::string> serverConfigurationProblem(const ServerConfig& servers) {
  // Pointers into `servers` pair each field with the name the message uses; the checks run in this
  // order, so the message names the first bad server. The crash DSN is not among them and is never
  // checked.
  const std::pair<const char*, const std::string*> named[] = {
      {"update server", &servers.updateServer},
      {"analytics server", &servers.analyticsServer},
      {"attribution server", &servers.tesseraServer},
      {"legal pages' host", &servers.legalHost},
  };
  for (const auto& [name, value] : named) {
    auto url = Url::parse(*value);
    if (!url || (url->scheme() != "http" && url->scheme() != "https") || url->host().empty()) {
      return fmt::format("The {} \"{}\" is not an http or https URL", name, *value);
    }
  }
  return std::nullopt;
}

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
    // With no `getenv` given, the process environment is read; an unset variable gives nullptr,
    // and the tests show that only the exact text "true" turns a flag on.
    return environment::isFlagText(getenv ? getenv(name) : std::getenv(name));
  };
  return RuntimeFlags{
      .skipOnDiskCache = read("DOWNLOADER_SKIP_ON_DISK_CACHE"),
      .forceNonAdmin = read("INSTALLER_FORCE_NON_ADMIN"),
      .skipExistingVersionCheck = read("INSTALLER_SKIP_VERSION_CHECK"),
  };
}

// An installed installer uses the agent and the helper of its own installation, whatever the
// prefix it was installed under (<prefix>/bin beside <prefix>/libexec/lumora-installer);
// elsewhere the configured folder, and a program run from its build tree, where the configured
// folder holds no agent, the tree's own.
std::filesystem::path privilegedToolsFolder() {
  auto holdsAgent = [](const std::filesystem::path& folder) {
    std::error_code ignored;
    return std::filesystem::exists(folder / "lumora-privileged-agent", ignored);
  };
  std::error_code ec;
  // /proc/self/exe links to the running program. When it cannot be read, `ec` stays set, and both
  // the installed check and the build-tree check are skipped, so the configured folder is
  // returned.
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // For example, /usr/local/bin/lumora-installer gives /usr/local/libexec/lumora-installer.
    auto installed = self.parent_path().parent_path() / "libexec/lumora-installer";
    if (holdsAgent(installed)) return installed;
  }
  std::filesystem::path configured = build_config::kPrivilegedToolsDirectory;
  std::filesystem::path buildTree = build_config::kBuildToolsDirectory;
  // The build tree is chosen only when all three hold: the configured folder lacks the agent, the
  // program runs from under the build tree's parent folder, and the tree holds the agent itself.
  if (!holdsAgent(configured) && !ec &&
      self.string().starts_with(buildTree.parent_path().string()) && holdsAgent(buildTree)) {
    return buildTree;
  }
  return configured;
}

Locations locationsFromEnvironment() {
  auto locations = Locations::fromEnvironment();
  // Everything else read from the environment is kept; only the privileged tools folder is
  // replaced.
  locations.privilegedToolsFolder = privilegedToolsFolder();
  return locations;
}

InstallerConfiguration InstallerConfiguration::fromBuildAndEnvironment() {
  return InstallerConfiguration{
      .servers = serversFromBuild(),
      .flags = readRuntimeFlags(),
      .installerVersion = build_config::kInstallerVersion,
      .locations = locationsFromEnvironment(),
      .network = NetworkSettings::fromEnvironment(),
      .logToStandardError = standardErrorLoggingWanted(std::getenv(kStandardErrorLogVariable)),
      .vendorKeys = {build_config::kVendorKeys.begin(), build_config::kVendorKeys.end()},
      .trustsTestVendorKey = build_config::kTrustsTestVendorKey,
      .allowUnsigned = build_config::kAllowUnsigned,
      .allowUnsealed = build_config::kAllowUnsealed,
      .language = tableLanguageFor(messagesLocale()),
  };
}

std::string versionText(const std::string& program, const InstallerConfiguration& configuration) {
  std::string text = fmt::format("{} {}", program, configuration.installerVersion);
  // The warning goes on its own line after the version, matching what the test expects for
  // "lumora-installer 1.2.3".
  if (configuration.trustsTestVendorKey) {
    text += fmt::format("\n{}", kTestVendorKeyWarning);
  }
  return text;
}

}  // namespace lumora
