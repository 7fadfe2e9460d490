#include "app/installer/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>

namespace lumora {

std::unique_ptr<CLI::App> makeCommandLine(const std::string& program,
                                          const std::string& description, const std::string& footer,
                                          CommonFlags& flags) {
  auto app = std::make_unique<CLI::App>(description, program);
  // Anything unknown is collected and named in our own words (parseCommandLine).
  app->allow_extras();
  app->set_help_flag();
  app->add_flag("-h,--help", flags.help, "show this text");
  app->add_flag("--version", flags.version, "show the installer's version and the keys it trusts");
  app->footer(footer);
  app->get_formatter()->column_width(26);
  return app;
}

std::optional<std::string> parseCommandLine(CLI::App& app,
                                            const std::vector<std::string_view>& arguments) {
  // CLI11 takes a vector of arguments last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ArgumentMismatch& error) {
    // "<option>: 1 required URL missing": the option is named before the colon.
    std::string text = error.what();
    return fmt::format("{} needs a value", text.substr(0, text.find(':')));
  } catch (const CLI::ParseError& error) {
    return std::string(error.what());
  }
  auto unknown = app.remaining();
  if (!unknown.empty()) return fmt::format("unknown option {}", unknown.front());
  return std::nullopt;
}

}  // namespace lumora
