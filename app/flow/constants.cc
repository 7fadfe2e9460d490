#include "app/flow/constants.h"

#include <cstdlib>

namespace lumora::constants {

const char* archName(ProcessorType processor) {
  return processor == ProcessorType::appleArm ? "arm64" : "x64";
}

Url latestVersionURL(ProcessorType processor, const std::string& updateServer) {
  auto url = Url::parse(latestVersionURLText(updateServer, kAppKey, archName(processor)));
  // The host is build configuration, so a URL that does not parse is a fault of the build.
  if (!url) std::abort();
  return *url;
}

}  // namespace lumora::constants
