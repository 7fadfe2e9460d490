#include "app/flow/server_config.h"

namespace lumora {

std::string ServerConfig::analyticsEndpoint() const {
  return serverEndpoint(analyticsServer, "/v2/core?channel=PROD");
}

std::string ServerConfig::tesseraMatchURL() const {
  return serverEndpoint(tesseraServer, "/match");
}

std::string serverEndpoint(const std::string& server, const std::string& pathAndQuery) {
  std::string base = server;
  while (base.ends_with('/')) base.pop_back();
  return base + pathAndQuery;
}

}  // namespace lumora
