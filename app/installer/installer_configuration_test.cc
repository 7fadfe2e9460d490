#include "app/installer/installer_configuration.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace lumora {
namespace {

TEST(InstallerConfigurationTest, EachFlagIsOnOnlyForTheExactTextTrue) {
  struct Case {
    std::map<std::string, std::string> env;
    RuntimeFlags expected;
  } cases[] = {
      {{}, {false, false, false}},
      {{{"DOWNLOADER_SKIP_ON_DISK_CACHE", "true"}}, {true, false, false}},
      {{{"INSTALLER_FORCE_NON_ADMIN", "true"}}, {false, true, false}},
      {{{"INSTALLER_SKIP_VERSION_CHECK", "true"}}, {false, false, true}},
      {{{"INSTALLER_FORCE_NON_ADMIN", "TRUE"}}, {false, false, false}},
      {{{"INSTALLER_FORCE_NON_ADMIN", "True"}}, {false, false, false}},
      {{{"INSTALLER_FORCE_NON_ADMIN", "1"}}, {false, false, false}},
      {{{"INSTALLER_SKIP_VERSION_CHECK", "true "}}, {false, false, false}},
  };
  for (const auto& c : cases) {
    auto flags = readRuntimeFlags([&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(flags.skipOnDiskCache, c.expected.skipOnDiskCache);
    EXPECT_EQ(flags.forceNonAdmin, c.expected.forceNonAdmin);
    EXPECT_EQ(flags.skipExistingVersionCheck, c.expected.skipExistingVersionCheck);
  }
}

}  // namespace
}  // namespace lumora
