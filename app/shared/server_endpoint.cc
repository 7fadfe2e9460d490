/*
 * Joins a base URL and a path after stripping every trailing slash; pathAndQuery must bring its
 * own leading slash.
 */
#include "app/shared/server_endpoint.h"

namespace lumora {

std::string serverEndpoint(const std::string& server, const std::string& pathAndQuery) {
  std::string base = server;
  while (base.ends_with('/')) base.pop_back();
  return base + pathAndQuery;
}

}  // namespace lumora
