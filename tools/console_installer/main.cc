// lumora-console-installer: runs the installer's real pipeline without a window, printing each
// state as a progress line. Used by the demo and the benchmarks.

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "app/installer/installer_configuration.h"
#include "app/installer/installer_run.h"
#include "engine/product_constants.h"
#include "platform/log/logger.h"
#include "platform/queue/run_loop.h"
#include "tools/console_installer/console_application.h"

namespace {

using namespace lumora;

void printUsage(std::FILE* to) {
  fmt::print(to,
             "Usage: lumora-console-installer [options]\n"
             "\n"
             "Runs the installer's pipeline against the configured servers: processor, latest\n"
             "version, download (reusing a cached package whose MD5 matches), unpacking and\n"
             "validation, then installs the browser into the Applications folder and opens it.\n"
             "Each state is printed as a progress line. The server hosts are the build's\n"
             "(LUMORA_*_SERVER) unless given here. System locations resolve under\n"
             "LUMORA_SYSTEM_ROOT; the flags DOWNLOADER_SKIP_ON_DISK_CACHE,\n"
             "INSTALLER_FORCE_NON_ADMIN and INSTALLER_SKIP_VERSION_CHECK apply as in the\n"
             "windowed installer. The Dock, default-browser and login-item options are not\n"
             "available here. Alerts are printed and answered with their last button.\n"
             "\n"
             "Options:\n"
             "  --servers URL           base URL of the update, analytics and attribution servers\n"
             "  --update-server URL     base URL of the update server\n"
             "  --analytics-server URL  base URL of the analytics server\n"
             "  --tessera-server URL    base URL of the attribution server\n"
             "  --prepare-only          stop once the package is ready to install\n"
             "  --help                  show this text\n"
             "\n"
             "Exit status: 0 when the browser was installed (or, with --prepare-only, is ready),\n"
             "1 when the installation failed or stopped, 2 for a usage error.\n");
}

int usageError(const std::string& message) {
  fmt::print(stderr, "lumora-console-installer: {}\n", message);
  printUsage(stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  auto configuration = InstallerConfiguration::fromBuildAndEnvironment();
  ServerConfig& servers = configuration.servers;
  bool prepareOnly = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view option = argv[i];
    if (option == "--help" || option == "-h") {
      printUsage(stdout);
      return 0;
    }
    if (option == "--prepare-only") {
      prepareOnly = true;
      continue;
    }
    if (i + 1 >= argc) return usageError(fmt::format("{} needs a value", option));
    std::string value = argv[++i];
    if (option == "--servers") {
      servers.updateServer = servers.analyticsServer = servers.tesseraServer = value;
    } else if (option == "--update-server") {
      servers.updateServer = value;
    } else if (option == "--analytics-server") {
      servers.analyticsServer = value;
    } else if (option == "--tessera-server") {
      servers.tesseraServer = value;
    } else {
      return usageError(fmt::format("unknown option {}", option));
    }
  }
  for (const auto* server :
       {&servers.updateServer, &servers.analyticsServer, &servers.tesseraServer}) {
    if (!Url::parse(*server)) return usageError(fmt::format("not a URL: {}", *server));
  }

  setDefaultLogSubsystem(constants::kInstallerBundleIdentifier);
  auto loop = std::make_shared<RunLoop>();
  bindMainQueue(loop);

  auto console = std::make_shared<console::ConsoleApplication>();
  auto run = makeInstallerRun(configuration, console,
                              {.closeMainWindow = nullptr, .quit = [console] { console->quit(); }});
  console->attach(run.lifecycle);
  run.manager->setDelegate(console);

  run.lifecycle->launch();
  // The console presses install at once; the manager installs as soon as the package is ready.
  if (!prepareOnly) {
    loop->async([manager = run.manager] { manager->userTappedInstall(false, false, false); });
  }

  auto forever = std::chrono::hours(24 * 365);
  if (prepareOnly) {
    loop->runUntil([&] { return console->sawReadyToInstall() || console->shouldQuit(); }, forever);
    return console->sawReadyToInstall() ? 0 : 1;
  }
  loop->runUntil([&] { return console->shouldQuit(); }, forever);
  return run.lifecycle->outcome().installed() ? 0 : 1;
}
