#pragma once

#include <string>

namespace lumora {

// Where the vendor's servers are: the build's configuration by default, the simulator on
// loopback in tests and the demo.
struct ServerConfig {
  std::string updateServer;
  std::string analyticsServer;
  std::string tesseraServer;
  std::string legalHost;
  std::string crashDsn;

  static ServerConfig fromBuild();
};

}  // namespace lumora
