#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app/flow/server_config.h"

namespace CLI {
class App;
}

namespace lumora {

// The server options both installers offer, each followed by a URL: "--servers" (update,
// analytics and attribution at once), "--update-server", "--analytics-server",
// "--tessera-server". Kept in the order given: a later option overrides an earlier one.
struct ServerOptions {
  std::vector<std::pair<std::string, std::string>> given;

  // The configured servers with those given here put in.
  void applyTo(ServerConfig& servers) const;
};

// Defines the server options on a front end's command line, recorded into `options` as they
// are read.
void addServerOptions(CLI::App& app, ServerOptions& options);

}  // namespace lumora
