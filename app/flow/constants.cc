#include "app/flow/constants.h"

#include <cstdlib>

namespace lumora::constants {
namespace {

std::string replacingAll(std::string text, const std::string& what, const std::string& with) {
  for (size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

std::string latestVersionText(const std::string& server, const char* appKey, const char* arch) {
  std::string base = server;
  while (base.ends_with('/')) base.pop_back();
  return base + "/api/getLatest/" + appKey +
         "/mac/?update=false&channelprofilename=PROD&arch=" + arch;
}

}  // namespace

const std::string& browserName() {
  static const std::string name = replacingAll(kBrowserApplicationFileName, ".app", "");
  return name;
}

const std::string& browserNameWithoutSpaces() {
  static const std::string name = replacingAll(browserName(), " ", "");
  return name;
}

Url latestVersionURL(ProcessorType processor, const std::string& updateServer) {
  const char* arch = processor == ProcessorType::APPLE_ARM ? "arm64" : "x64";
  auto url = Url::parse(latestVersionText(updateServer, kAppKey, arch));
  if (!url)
    std::abort();  // the configured host is part of the build: a broken one is a build fault
  return *url;
}

std::string fallbackDMGURLText(const std::string& updateServer) {
  return latestVersionText(updateServer, kFallbackDMGAppKey, "x64");
}

}  // namespace lumora::constants
