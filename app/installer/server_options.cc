/*
 * Records the server options in the order the command line gives them. It then writes them into a
 * ServerConfig, so a later option overrides an earlier one for the same server.
 */
#include "app/installer/server_options.h"

#include <CLI/CLI.hpp>

namespace lumora {

void ServerOptions::applyTo(ServerConfig& servers) const {
  for (const auto& [option, url] : given) {
    // "--servers" sets all three. For example, "--servers A --update-server B" leaves update at B
    // and the other two at A, while the reverse order leaves all three at A.
    bool all = option == "--servers";
    if (all || option == "--update-server") servers.updateServer = url;
    if (all || option == "--analytics-server") servers.analyticsServer = url;
    if (all || option == "--tessera-server") servers.tesseraServer = url;
  }
}

void addServerOptions(CLI::App& app, ServerOptions& options) {
  const std::pair<const char*, const char*> defined[] = {
      {"--servers", "base URL of all the installer's servers"},
      {"--update-server", "base URL of the update server"},
      {"--analytics-server", "base URL of the analytics server"},
      {"--tessera-server", "base URL of the attribution server"},
  };
  for (const auto& [name, description] : defined) {
    app.add_option_function<std::string>(
           name,
           [&options, name = std::string(name)](const std::string& url) {
             options.given.emplace_back(name, url);
           },
           description)
        ->type_name("URL")
        ->trigger_on_parse();
  }
}

}  // namespace lumora
