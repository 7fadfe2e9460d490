#pragma once

#include <string>

namespace lumora {

// Where the vendor's servers are: the build's configuration (read by app/installer), the
// simulator on loopback in tests and the demo.
struct ServerConfig {
  std::string updateServer;
  std::string analyticsServer;
  std::string tesseraServer;
  std::string legalHost;
  std::string crashDsn;

  // The endpoints on these servers.
  std::string analyticsEndpoint() const;  // .../v2/core?channel=PROD
  std::string tesseraMatchURL() const;    // .../match
};

}  // namespace lumora
