// org.lumora.webinstaller.helper: installs the browser as root for the installer. Started on
// demand for its service socket, which it receives as systemd's socket activation hands it over.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "build_config.h"
#include "engine/product_constants.h"
#include "helper/xpc_server.h"
#include "platform/environment/locations.h"
#include "platform/log/logger.h"

namespace {

constexpr const char* kHelperSubsystem = "org.lumora.webinstaller.helper";

// The user the blessing was done for, as the job's loader says; without it only root is served.
uid_t allowedClient() {
  const char* text = std::getenv("LUMORA_HELPER_CLIENT_UID");
  if (!text) return 0;
  try {
    return static_cast<uid_t>(std::stoul(text));
  } catch (const std::exception&) {
    return 0;
  }
}

// The system root the job's arguments name ("--system-root <absolute path>"); "/" without them.
std::expected<lumora::Locations, std::string> locationsFromArguments(int argc, char** argv) {
  lumora::Locations locations;
  if (argc == 1) return locations;
  if (argc != 3 || std::string_view(argv[1]) != "--system-root" ||
      !std::filesystem::path(argv[2]).is_absolute()) {
    return std::unexpected(
        std::string("Usage: org.lumora.webinstaller.helper "
                    "[--system-root ABSOLUTE-PATH]"));
  }
  locations.systemRoot = std::filesystem::path(argv[2]).lexically_normal();
  return locations;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lumora;
  // Standard error leads to the installer, which may be gone (killed) while this process finishes
  // an installation it has begun: a log line written there must fail, not end the process between
  // the swap and the removal of the old copy.
  ::signal(SIGPIPE, SIG_IGN);
  // What root creates gets the modes it names, never the ones the installing user's umask
  // (which pkexec passes on) would leave.
  ::umask(022);
  setDefaultLogSubsystem(kHelperSubsystem);
  const Logger log(kHelperSubsystem, "Main");
  log.info("Privileged Helper started as pid: {}", ::getpid());

  // The job's definition names the system root as its arguments; nothing of the environment
  // decides where root writes.
  auto locations = locationsFromArguments(argc, argv);
  if (!locations) {
    log.error("{}", locations.error());
    return 2;
  }
  static XPCServer server(
      allowedClient(), locations->resolve(constants::kInstalledApplicationPath),
      SealTrust{{build_config::kVendorKeys.begin(), build_config::kVendorKeys.end()},
                build_config::kAllowUnsealed},
      build_config::kAllowUnsigned);
  auto listener = XpcListener::fromSocketActivation();
  if (!listener) {
    log.error("No service socket: {}", listener.error().localizedDescription());
    return 3;
  }
  server.listener = std::move(*listener);
  server.listener->setDelegate([](XpcConnection& connection, const PeerCredentials& peer) {
    return server.shouldAcceptNewConnection(connection, peer);
  });
  server.listener->run();
  return 0;
}
