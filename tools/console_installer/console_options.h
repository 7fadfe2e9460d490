#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/flow/server_config.h"

namespace lumora::console {

// The user's choices of the "More" section, as the install press hands them over; each starts
// as its option row is configured (on only when the row is shown checked).
struct Choices {
  bool openAtStartup;
  bool addToDock;
  bool setAsDefault;

  static Choices defaults();
  // Sets the choice an option names ("--add-to-dock", "--no-add-to-dock"…); false for any other.
  bool apply(std::string_view option);
};

// What the command line asks of the console installer.
// How alerts are answered: asked at the terminal, or in advance by --yes (the button that goes
// on, the last) or --no (the first, the safe one).
enum class AlertAnswer { ask, yes, no };

struct ConsoleOptions {
  bool help = false;
  AlertAnswer alerts = AlertAnswer::ask;
  bool prepareOnly = false;
  bool verbose = false;  // log lines on standard error too
  bool quiet = false;    // standard output says only how the run ended
  Choices choices = Choices::defaults();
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
