#include "app/flow/runtime_config.h"

#include <cstdlib>

#include "app/flow/constants.h"
#include "platform/environment/environment.h"

namespace lumora::runtime_config {

RuntimeFlags readFlags(const std::function<const char*(const char*)>& getenv) {
  auto read = [&](const char* name) {
    return environment::isFlagText(getenv ? getenv(name) : std::getenv(name));
  };
  return RuntimeFlags{
      .skipOnDiskCache = read("DOWNLOADER_SKIP_ON_DISK_CACHE"),
      .forceNonAdmin = read("INSTALLER_FORCE_NON_ADMIN"),
      .skipExistingVersionCheck = read("INSTALLER_SKIP_VERSION_CHECK"),
  };
}

int expandedWindowHeight(const std::array<MoreCheckboxState, 4>& rows) {
  int height = constants::kCollapsedMainWindowHeight;
  for (auto row : rows) {
    if (row != MoreCheckboxState::hidden) height += constants::kOptionRowHeight;
  }
  return height;
}

int expandedWindowHeight() {
  return expandedWindowHeight(kOptionRows);
}

}  // namespace lumora::runtime_config
