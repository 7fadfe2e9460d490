/*
 * Parses the console installer's command line into ConsoleOptions and builds its usage text.
 * parseConsoleOptions walks the arguments once, taking flags, the alert answer, checkbox choices
 * through Choices::apply and server options with the following argument as their value. It stops
 * at the first unknown option or missing value. Choices::defaults takes each checkbox's default
 * from the window layout, so the console starts with the same choices as the window, and
 * consoleUsage prints those same defaults. Server options are kept in the order given and applied
 * later by applyTo.
 */
#include "tools/console_installer/console_options.h"

#include <fmt/format.h>

#include "app/installer/server_options.h"
#include "app/ui/window_layout.h"

namespace lumora::console {
namespace {

bool onByDefault(MoreCheckboxState state) {
  // Only visibleAndOnByDefault counts as on; every other state is off.
  return state == MoreCheckboxState::visibleAndOnByDefault;
}

const char* onOff(bool on) {
  return on ? "on" : "off";
}

}  // namespace

Choices Choices::defaults() {
  return {.openAtStartup = onByDefault(window_layout::kRunAtStartup),
          .addToDock = onByDefault(window_layout::kAddToDock),
          .setAsDefault = onByDefault(window_layout::kSetAsDefaultBrowser)};
}

bool Choices::apply(std::string_view option) {
  // Options without "--" are left for the caller's other checks.
  if (!option.starts_with("--")) return false;
  bool on = !option.starts_with("--no-");
  // For example, "--no-add-to-dock" gives on = false and name "add-to-dock". "--no" alone yields
  // name "no", which is rejected below.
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

void ConsoleOptions::applyTo(ServerConfig& servers) const {
  // Applied in command-line order.
  for (const auto& [option, url] : serverOptions) applyServerOption(option, url, servers);
}

std::expected<ConsoleOptions, std::string> parseConsoleOptions(
    const std::vector<std::string_view>& arguments) {
  ConsoleOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    std::string_view option = arguments[i];
    if (option == "--help" || option == "-h") {
      options.help = true;
    } else if (option == "--prepare-only") {
      options.prepareOnly = true;
    } else if (option == "--verbose" || option == "-v") {
      options.verbose = true;
    } else if (option == "--quiet" || option == "-q") {
      options.quiet = true;
    } else if (option == "--yes" || option == "-y" || option == "--no") {
      auto answer = option == "--no" ? AlertAnswer::no : AlertAnswer::yes;
      // Repeating the same answer is accepted; only a conflicting pair such as "--yes --no" is an
      // error.
      if (options.alerts != AlertAnswer::ask && options.alerts != answer) {
        return std::unexpected(std::string("--yes and --no exclude each other"));
      }
      options.alerts = answer;
    } else if (options.choices.apply(option)) {
      // Already applied to choices by the condition above.
      continue;
    } else if (isServerOption(option)) {
      // The next argument is taken as the value even if it starts with "--". A trailing
      // "--servers" gives "--servers needs a value".
      if (i + 1 >= arguments.size())
        return std::unexpected(fmt::format("{} needs a value", option));
      // ++i consumes the value so the loop does not read it as an option.
      options.serverOptions.emplace_back(option, arguments[++i]);
    } else {
      return std::unexpected(fmt::format("unknown option {}", option));
    }
  }
  return options;
}

std::string consoleUsage() {
  auto defaults = Choices::defaults();
  // kServerOptionsUsage fills the first placeholder. The three on/off defaults follow in the order
  // of the option lines.
  return fmt::format(
      "Usage: lumora-console-installer [options]\n"
      "\n"
      "Runs the installer's pipeline against the configured servers: processor, latest\n"
      "version, download (reusing a cached package whose MD5 matches), unpacking and\n"
      "validation, then installs the browser into the Applications folder and opens it.\n"
      "Progress is one status line on a terminal (NO_COLOR turns its colour off) and a\n"
      "line per step elsewhere. The server hosts are the build's\n"
      "(LUMORA_*_SERVER) unless given here. System locations resolve under\n"
      "LUMORA_SYSTEM_ROOT; the flags DOWNLOADER_SKIP_ON_DISK_CACHE,\n"
      "INSTALLER_FORCE_NON_ADMIN and INSTALLER_SKIP_VERSION_CHECK apply as in the\n"
      "windowed installer. After installing, the chosen options are carried out: a\n"
      "login item (an autostart entry of the desktop), a tile in the Dock's preferences\n"
      "(~/Library/Preferences/com.apple.dock.plist, when it holds a tile list) and the\n"
      "browser as the default for web pages. An alert (the browser is running, the\n"
      "installation failed) is asked at the terminal: a number or a button's first letter,\n"
      "Enter for the default in brackets (the safe choice). Without a terminal it is\n"
      "answered with its first button unless --yes or --no says otherwise.\n"
      "The log goes to ~/Library/Logs/Lumora Installer/lumora-console-installer.log (and to\n"
      "the journal where one runs); --verbose shows it on standard error too.\n"
      "\n"
      "Options:\n"
      "{}"
      "  --open-at-login         open the browser at login (--no-open-at-login: not;\n"
      "                          default: {})\n"
      "  --add-to-dock           add the browser to the Dock (--no-add-to-dock: not;\n"
      "                          default: {})\n"
      "  --set-default-browser   make the browser the default web browser\n"
      "                          (--no-set-default-browser: not; default: {})\n"
      "  --prepare-only          stop once the package is ready to install\n"
      "  --yes, -y               answer every alert with the button that goes on (quit a\n"
      "                          running browser and reinstall), for scripts\n"
      "  --no                    answer every alert with its first button (abort)\n"
      "  --verbose, -v           write the log to standard error as well\n"
      "  --quiet, -q             print only how the run ended, no progress\n"
      "  --help, -h              show this text\n"
      "\n"
      "Exit status: 0 when the browser was installed (or, with --prepare-only, is ready),\n"
      "1 when the installation failed, 2 for a usage or configuration error, 3 when the\n"
      "user chose to stop (an alert answered with Abort).\n",
      kServerOptionsUsage, onOff(defaults.openAtStartup), onOff(defaults.addToDock),
      onOff(defaults.setAsDefault));
}

}  // namespace lumora::console
