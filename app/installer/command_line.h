#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
}

namespace lumora {

// What every front end's command line asks for besides its own options.
struct CommonFlags {
  bool help = false;     // -h, --help
  bool version = false;  // --version
};

// A front end's command line on CLI11: its help text is generated from the options defined on
// it, with "-h, --help" and "--version" defined here.
std::unique_ptr<CLI::App> makeCommandLine(const std::string& program,
                                          const std::string& description, const std::string& footer,
                                          CommonFlags& flags);

// Reads the arguments after the program's name. Nothing when they are fine; else the message
// for the user, the same whatever the option: "unknown option X" for the first argument the
// command line does not know, wherever it stands, and "X needs a value" for an option given
// without its value.
std::optional<std::string> parseCommandLine(CLI::App& app,
                                            const std::vector<std::string_view>& arguments);

}  // namespace lumora
