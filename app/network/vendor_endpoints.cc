/*
 * Builds the update server's latest-version URL texts from an app key and an architecture.
 */
#include "app/network/vendor_endpoints.h"

namespace lumora {

namespace constants {

std::string latestVersionURLText(const std::string& updateServer, const char* appKey,
                                 const char* arch) {
  // appKey and arch are concatenated into the path as given, with no escaping.
  return serverEndpoint(updateServer,
                        std::string("/api/getLatest/") + appKey +
                            "/mac/?update=false&channelprofilename=PROD&arch=" + arch);
}

std::string fallbackDMGURLText(const std::string& updateServer) {
  return latestVersionURLText(updateServer, kFallbackDMGAppKey, "x64");
}

}  // namespace constants

}  // namespace lumora
