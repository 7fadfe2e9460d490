#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/flow/installer_options.h"
#include "app/flow/server_config.h"

namespace lumora::console {

// Sets the choice a flag names ("--add-to-dock", "--no-add-to-dock"…, the options table's
// identifiers); false for any other.
bool applyChoiceFlag(std::string_view flag, InstallerChoices& choices);

// What the command line asks of the console installer.
// How alerts are answered: asked at the terminal, or in advance by --yes (the button that goes
// on, the last) or --no (the first, the safe one).
enum class AlertAnswer { ask, yes, no };

struct ConsoleOptions {
  bool help = false;
  AlertAnswer alerts = AlertAnswer::ask;
  bool prepareOnly = false;
  bool verbose = false;  // log lines on standard error too
  // Each choice starts as the window shows its row (on only when it is shown checked).
  InstallerChoices choices = InstallerChoices::defaults();
  // The server options given, with their URLs, in their order.
  std::vector<std::pair<std::string, std::string>> serverOptions;

  // The configured servers with those given here put in.
  void applyTo(ServerConfig& servers) const;
};

// Reads the arguments after the program's name. The error is the message for the user: an
// unknown option is named as unknown wherever it stands, an option without its value as such.
std::expected<ConsoleOptions, std::string> parseConsoleOptions(
    const std::vector<std::string_view>& arguments);

// The text of --help.
std::string consoleUsage();

}  // namespace lumora::console
