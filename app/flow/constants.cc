#include "app/flow/constants.h"

#include <cstdlib>

#include "app/flow/server_config.h"

namespace lumora::constants {
namespace {

std::string latestVersionText(const std::string& server, const char* appKey, const char* arch) {
  return serverEndpoint(server, std::string("/api/getLatest/") + appKey +
                                    "/mac/?update=false&channelprofilename=PROD&arch=" + arch);
}

}  // namespace

Url latestVersionURL(ProcessorType processor, const std::string& updateServer) {
  const char* arch = processor == ProcessorType::appleArm ? "arm64" : "x64";
  auto url = Url::parse(latestVersionText(updateServer, kAppKey, arch));
  // The host is build configuration, so a URL that does not parse is a fault of the build.
  if (!url) std::abort();
  return *url;
}

std::string fallbackDMGURLText(const std::string& updateServer) {
  return latestVersionText(updateServer, kFallbackDMGAppKey, "x64");
}

}  // namespace lumora::constants
