#include "app/flow/constants.h"

#include <cstdlib>

namespace lumora::constants {

Url latestVersionURL(ProcessorType processor, const std::string& updateServer) {
  const char* arch = processor == ProcessorType::appleArm ? "arm64" : "x64";
  auto url = Url::parse(latestVersionURLText(updateServer, kAppKey, arch));
  // The host is build configuration, so a URL that does not parse is a fault of the build.
  if (!url) std::abort();
  return *url;
}

}  // namespace lumora::constants
