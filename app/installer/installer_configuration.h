#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/flow/server_config.h"
#include "platform/environment/locations.h"
#include "platform/url_session/network_settings.h"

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
// What the log and --version say of a build that trusts the repository's test key.
inline constexpr const char* kTestVendorKeyWarning =
    "trusting the test vendor key: not for release";

struct InstallerConfiguration {
  ServerConfig servers;
  RuntimeFlags flags;
  std::string installerVersion;
  // The user's and the system's folders; the privileged tools folder is the installation's
  // own libexec folder, else the build's (LUMORA_PRIVILEGED_TOOLS_DIR).
  Locations locations;
  // What the user's environment says about the network: the authorities to trust, the proxy
  // exemptions, the temporary folder of download tasks. Every session of the run gets it.
  NetworkSettings network;
  // Whether the log goes to standard error too (LUMORA_LOG_STDERR); the console installer
  // decides by its --verbose instead.
  bool logToStandardError = true;
  // The Ed25519 public keys (PEM) of the vendor's signed release manifests, and whether they are
  // the repository's test key; whether an unsigned answer is accepted (MD5 alone).
  std::vector<std::string> vendorKeys;
  bool trustsTestVendorKey = false;
  bool allowUnsigned = false;
  // Whether a bundle without a seal is installed (never one whose seal is broken).
  bool allowUnsealed = false;
  // The string table the user is spoken to from ("de", "pt_BR"): the locale of LC_ALL,
  // LC_MESSAGES or LANG as tableLanguageFor matches it. Log and wire texts stay English.
  std::string language = "en";

  // The build's servers and version, the process environment's flags, folders, network
  // settings and log switch.
  static InstallerConfiguration fromBuildAndEnvironment();
};

// Nothing when every server a run talks to (update, analytics, attribution, legal pages) is an
// http or https URL; otherwise a message naming the first one that is not. Front ends check
// this before anything starts, so that a bad build value or option fails at once and clearly.
std::optional<std::string> serverConfigurationProblem(const ServerConfig& servers);

// The server hosts the build was configured with (LUMORA_*_SERVER, LUMORA_LEGAL_HOST,
// LUMORA_CRASH_DSN).
ServerConfig serversFromBuild();

// What `--version` prints: the program and the installer's version, and a warning line when the
// build trusts the test vendor key.
std::string versionText(const std::string& program, const InstallerConfiguration& configuration);

// Reads the flags through `getenv` (the process environment by default); a flag is on only
// when its variable's value is exactly "true".
RuntimeFlags readRuntimeFlags(const std::function<const char*(const char*)>& getenv = nullptr);

}  // namespace lumora
