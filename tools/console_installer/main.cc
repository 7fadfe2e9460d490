// lumora-console-installer: runs the installer's real pipeline without a window, printing each
// state as a progress line. Used by the demo and the benchmarks.

#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "app/flow/runtime_config.h"
#include "app/installer/installer_configuration.h"
#include "app/installer/installer_run.h"
#include "engine/product_constants.h"
#include "platform/log/logger.h"
#include "platform/queue/run_loop.h"
#include "tools/console_installer/console_application.h"

namespace {

using namespace lumora;

// An option row's checkbox starts checked only when the row is shown checked; a hidden row's
// option stays off.
bool onByDefault(MoreCheckboxState state) {
  // Only visibleAndOnByDefault counts as on; any other state, hidden or shown unchecked, gives
  // off.
  return state == MoreCheckboxState::visibleAndOnByDefault;
}

const char* onOff(bool on) {
  return on ? "on" : "off";
}

// The user's choices of the "More" section, as the install press hands them over.
struct Choices {
  bool openAtStartup = onByDefault(runtime_config::kRunAtStartup);
  bool addToDock = onByDefault(runtime_config::kAddToDock);
  bool setAsDefault = onByDefault(runtime_config::kSetAsDefaultBrowser);

  // Sets the choice an option names ("--add-to-dock", "--no-add-to-dock"…); false for any other.
  bool apply(std::string_view option) {
    // Only the --name and --no-name forms are choices: "--no-add-to-dock" gives on = false and,
    // with five characters stripped, the name "add-to-dock", while "--noise" keeps on = true, gets
    // the name "noise" and is refused.
    if (!option.starts_with("--")) return false;
    bool on = !option.starts_with("--no-");
    std::string_view name = option.substr(on ? 2 : 5);
    if (name == "open-at-login") {
      openAtStartup = on;
    } else if (name == "add-to-dock") {
      addToDock = on;
    } else if (name == "set-default-browser") {
      setAsDefault = on;
    } else {
      return false;
    }
    return true;
  }
};

// The three defaults are filled in from the build's runtime configuration, so the text shows what
// a run without choice flags will pick.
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
             "windowed installer. After installing, the chosen options are carried out: a\n"
             "login item (an autostart entry of the desktop), a tile in the Dock's preferences\n"
             "(~/Library/Preferences/com.apple.dock.plist, when it holds a tile list) and the\n"
             "browser as the default for web pages. Alerts are printed and answered with their\n"
             "last button.\n"
             "\n"
             "Options:\n"
             "  --servers URL           base URL of the update, analytics and attribution servers\n"
             "  --update-server URL     base URL of the update server\n"
             "  --analytics-server URL  base URL of the analytics server\n"
             "  --tessera-server URL    base URL of the attribution server\n"
             "  --open-at-login         open the browser at login (--no-open-at-login: not;\n"
             "                          default: {})\n"
             "  --add-to-dock           add the browser to the Dock (--no-add-to-dock: not;\n"
             "                          default: {})\n"
             "  --set-default-browser   make the browser the default web browser\n"
             "                          (--no-set-default-browser: not; default: {})\n"
             "  --prepare-only          stop once the package is ready to install\n"
             "  --help                  show this text\n"
             "\n"
             "Exit status: 0 when the browser was installed (or, with --prepare-only, is ready),\n"
             "1 when the installation failed or stopped, 2 for a usage error.\n",
             onOff(onByDefault(runtime_config::kRunAtStartup)),
             onOff(onByDefault(runtime_config::kAddToDock)),
             onOff(onByDefault(runtime_config::kSetAsDefaultBrowser)));
}

// Reports on standard error, repeats the usage there and yields status 2, which main returns at
// once.
int usageError(const std::string& message) {
  fmt::print(stderr, "lumora-console-installer: {}\n", message);
  printUsage(stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Servers start as the build and environment set them; the options below overwrite single fields
  // in place through this reference.
  auto configuration = InstallerConfiguration::fromBuildAndEnvironment();
  ServerConfig& servers = configuration.servers;
  bool prepareOnly = false;
  Choices choices;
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
    // Choice flags take no value; anything still unmatched here is treated as an option that takes
    // one.
    if (choices.apply(option)) continue;
    // The value is checked before the option's name, so an unrecognized last argument is reported
    // as needing a value, and an unrecognized option followed by a word consumes that word before
    // it is reported as unknown.
    if (i + 1 >= argc) return usageError(fmt::format("{} needs a value", option));
    std::string value = argv[++i];
    if (option == "--servers") {
      // Arguments apply in order: a later --update-server, --analytics-server or --tessera-server
      // still overrides its own field after --servers.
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
  // Checked only after every argument is read, so URLs that come from the build are validated as
  // well as those given here.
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
  // The console is attached to the lifecycle and made the manager's delegate before launch, so it
  // is in place for the first state the run reports.
  console->attach(run.lifecycle);
  run.manager->setDelegate(console);

  run.lifecycle->launch();
  // The console presses install at once; the manager installs as soon as the package is ready.
  if (!prepareOnly) {
    // Posted rather than called, so the press runs on the loop once runUntil starts, after launch
    // has returned; the choices are copied into the task.
    loop->async([manager = run.manager, choices] {
      manager->userTappedInstall(choices.openAtStartup, choices.addToDock, choices.setAsDefault);
    });
  }

  // A year serves as no limit; only the predicates below end the loop.
  auto forever = std::chrono::hours(24 * 365);
  if (prepareOnly) {
    // With --prepare-only the loop stops at ready-to-install or at a quit, whichever comes first;
    // the status is 0 only if ready was seen.
    loop->runUntil([&] { return console->sawReadyToInstall() || console->shouldQuit(); }, forever);
    return console->sawReadyToInstall() ? 0 : 1;
  }
  loop->runUntil([&] { return console->shouldQuit(); }, forever);
  // The status follows the lifecycle's outcome, not the reason the loop stopped: 0 only when the
  // browser was installed.
  return run.lifecycle->outcome().installed() ? 0 : 1;
}
