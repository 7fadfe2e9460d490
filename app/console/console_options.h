#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/flow/installer_options.h"
#include "app/installer/command_line.h"
#include "app/installer/server_options.h"

namespace lumora::console {

// What the command line asks of the console installer.
// How alerts are answered: asked at the terminal, or in advance by --yes (the button that goes
// on, the last) or --no (the first, the safe one).
enum class AlertAnswer { ask, yes, no };

struct ConsoleOptions {
  CommonFlags common;
  AlertAnswer alerts = AlertAnswer::ask;
  bool prepareOnly = false;
  bool verbose = false;  // log lines on standard error too
  bool quiet = false;    // standard output says only how the run ended
  // Each choice starts as the window shows its row (on only when it is shown checked).
  InstallerChoices choices = InstallerChoices::defaults();
  ServerOptions servers;
};

// Reads the arguments after the program's name. The error is the message for the user: an
// unknown option is named as unknown wherever it stands, an option without its value as such,
// and --yes with --no as options that exclude each other.
std::expected<ConsoleOptions, std::string> parseConsoleOptions(
    const std::vector<std::string_view>& arguments);

// The text of --help, generated from the options.
std::string consoleUsage();

}  // namespace lumora::console
