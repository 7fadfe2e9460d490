/*
 * Builds the console installer's command line with CLI11 and turns the arguments into a
 * ConsoleOptions. consoleCommandLine binds every option to a field of one ConsoleOptions, so
 * parsing writes straight into it. The shared flags and the server options come from helpers, then
 * a flag pair for each installer choice, then the alert and output flags. parseConsoleOptions
 * parses into a fresh value and then rejects --yes together with --no. consoleUsage builds the
 * same table over a throwaway value only for its help text.
 */
#include "app/console/console_options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/installer/command_line.h"

namespace lumora::console {
namespace {

constexpr const char* kDescription =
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
    "installation failed) is asked at the terminal: a number or a button's first\n"
    "letter, Enter for the default in brackets (the safe choice). Without a terminal\n"
    "it is answered with its first button unless --yes or --no says otherwise.\n"
    "Alerts, reasons and causes go to standard error. The log goes to\n"
    "~/Library/Logs/Lumora Installer/lumora-console-installer.log (and to the journal\n"
    "where one runs); --verbose shows it on standard error too.\n";

constexpr const char* kExitStatus =
    "Every option that turns something on has a --no- form that turns it off.\n"
    "Exit status: 0 when the browser was installed (or, with --prepare-only, is\n"
    "ready), 1 when the installation failed, 2 for a usage or configuration error, 3\n"
    "when the user chose to stop (an alert answered with Abort, or Ctrl+C).";

const char* onOff(bool on) {
  return on ? "on" : "off";
}

// The options table's choices as flags: "--add-to-dock" and "--no-add-to-dock" (not listed on
// its own), the later one winning.
void addChoiceFlags(CLI::App& app, InstallerChoices& choices) {
  // Used only for the "(default on/off)" shown in the help; the starting values themselves come
  // from ConsoleOptions' own initializer.
  auto defaults = InstallerChoices::defaults();
  for (const auto& option : kInstallerOptions) {
    // An option without an identifier gets no flags and so always keeps its default.
    if (option.identifier.empty()) continue;
    std::string name(option.identifier);
    // trigger_on_parse runs the callback as each flag is met, in command-line order, so
    // "--add-to-dock --no-add-to-dock" ends with the choice off.
    app.add_flag_callback(
           "--" + name, [&choices, chosen = option.option] { choices.set(chosen, true); },
           fmt::format("{} (default {})", option.summary, onOff(defaults.contains(option.option))))
        ->trigger_on_parse();
    // The empty group keeps the --no- form out of the help; the exit-status text says once that
    // every such flag has one.
    app.add_flag_callback("--no-" + name,
                          [&choices, chosen = option.option] { choices.set(chosen, false); })
        ->trigger_on_parse()
        ->group("");
  }
}

// The callbacks hold references into `options`, so the returned app must not be parsed after
// `options` is gone.
std::unique_ptr<CLI::App> consoleCommandLine(ConsoleOptions& options) {
  auto app = makeCommandLine("lumora-console-installer", kDescription, kExitStatus, options.common);
  addServerOptions(*app, options.servers);
  addChoiceFlags(*app, options.choices);
  app->add_flag("--prepare-only", options.prepareOnly, "stop once the package is ready to install");
  // --yes and --no both write `alerts`, so giving both would silently keep the later one;
  // parseConsoleOptions rejects the pair instead.
  app->add_flag_callback(
      "-y,--yes", [&options] { options.alerts = AlertAnswer::yes; },
      "answer every alert with its last button (go on)");
  app->add_flag_callback(
      "--no", [&options] { options.alerts = AlertAnswer::no; },
      "answer every alert with its first button (abort)");
  app->add_flag("-v,--verbose", options.verbose, "write the log to standard error as well");
  app->add_flag("-q,--quiet", options.quiet, "print only how the run ended, no progress");
  return app;
}

}  // namespace

std::expected<ConsoleOptions, std::string> parseConsoleOptions(
    const std::vector<std::string_view>& arguments) {
  ConsoleOptions options;
  auto app = consoleCommandLine(options);
  if (auto problem = parseCommandLine(*app, arguments)) return std::unexpected(*problem);
  // Checked after the whole parse, so the pair is refused in any order and with other flags
  // between, as in "--no --prepare-only -y".
  if (app->count("--yes") > 0 && app->count("--no") > 0) {
    return std::unexpected(std::string("--yes and --no exclude each other"));
  }
  return options;
}

std::string consoleUsage() {
  // Exists only so the callbacks have something to bind to; nothing is parsed into it.
  ConsoleOptions unused;
  return consoleCommandLine(unused)->help();
}

}  // namespace lumora::console
