/*
 * Builds the two fixed endpoints from the configured hosts through serverEndpoint; the analytics
 * path carries its query string along.
 */
#include "app/flow/server_config.h"

#include "app/shared/server_endpoint.h"

namespace lumora {

std::string ServerConfig::analyticsEndpoint() const {
  return serverEndpoint(analyticsServer, "/v2/core?channel=PROD");
}

std::string ServerConfig::tesseraMatchURL() const {
  return serverEndpoint(tesseraServer, "/match");
}

}  // namespace lumora
