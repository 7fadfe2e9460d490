#include "testing/bundle_fixture.h"

#include <fstream>
#include <stdexcept>

namespace lumora::testing {

void writeBundle(const std::filesystem::path& bundle,
                 const std::optional<std::map<std::string, std::string>>& info,
                 PropertyListFormat format) {
  std::filesystem::create_directories(bundle / "Contents" / "MacOS");
  if (!info) return;
  if (!writePropertyListStrings(bundle / "Contents" / "Info.plist", *info, format)) {
    throw std::runtime_error("cannot write Info.plist");
  }
  auto executable = info->find("CFBundleExecutable");
  if (executable != info->end()) {
    auto path = bundle / "Contents" / "MacOS" / executable->second;
    // The shell stays the running process (no exec), so the script's path shows in /proc. It
    // runs until its bundle is gone: a browser that a test opened just as it ended (after its
    // clean-up looked) ends with the test's scratch folder instead of running on, where every
    // later run on the machine would find it running.
    std::ofstream(path) << "#!/bin/sh\nwhile [ -e \"$0\" ]; do sleep 1; done\n";
    // As a package ships it: everyone may run the browser.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::group_exec |
                                           std::filesystem::perms::others_read |
                                           std::filesystem::perms::others_exec);
  }
}

std::map<std::string, std::string> browserInfo(const std::string& version) {
  return {{"CFBundleIdentifier", "org.lumora.browser"},
          {"CFBundleShortVersionString", version},
          {"CFBundleExecutable", "Lumora Browser"},
          {"CFBundleName", "Lumora Browser"}};
}

}  // namespace lumora::testing
