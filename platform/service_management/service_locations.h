#pragma once

#include <filesystem>
#include <string>

namespace lumora {

// Where a blessed job lives under a system root: the helper's copy, its job definition and the
// socket of its service.
struct ServiceLocations {
  std::filesystem::path systemRoot;

  std::filesystem::path helperTool(const std::string& label) const {
    return systemRoot / "Library/PrivilegedHelperTools" / label;
  }
  std::filesystem::path jobDefinition(const std::string& label) const {
    return systemRoot / "Library/LaunchDaemons" / (label + ".plist");
  }
  std::filesystem::path serviceSocket(const std::string& label) const {
    return systemRoot / "var/run" / (label + ".sock");
  }
};

}  // namespace lumora
