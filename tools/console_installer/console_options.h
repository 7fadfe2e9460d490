#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/flow/server_config.h"

namespace lumora::console {

// What the command line asks of the console installer.
struct ConsoleOptions {
  bool help = false;
  bool prepareOnly = false;
  bool verbose = false;  // log lines on standard error too
  std::optional<std::string> updateServer;
  std::optional<std::string> analyticsServer;
  std::optional<std::string> tesseraServer;

  // The configured servers with those given here put in.
  void applyTo(ServerConfig& servers) const;
};

// Reads the arguments after the program's name. The error is the message for the user: an
// unknown option is named as unknown wherever it stands, an option without its value as such.
std::expected<ConsoleOptions, std::string> parseConsoleOptions(
    const std::vector<std::string_view>& arguments);

// The text of --help.
const char* consoleUsage();

}  // namespace lumora::console
