#include "app/network/vendor_endpoints.h"

namespace lumora {

namespace constants {

std::string latestVersionURLText(const std::string& updateServer, const char* appKey,
                                 const char* arch) {
  return serverEndpoint(updateServer,
                        std::string("/api/getLatest/") + appKey +
                            "/mac/?update=false&channelprofilename=PROD&arch=" + arch);
}

std::string fallbackDMGURLText(const std::string& updateServer) {
  return latestVersionURLText(updateServer, kFallbackDMGAppKey, "x64");
}

}  // namespace constants

std::string serverEndpoint(const std::string& server, const std::string& pathAndQuery) {
  std::string base = server;
  while (base.ends_with('/')) base.pop_back();
  return base + pathAndQuery;
}

}  // namespace lumora
