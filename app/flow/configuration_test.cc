#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/flow/constants.h"
#include "app/flow/runtime_config.h"

namespace lumora {
namespace {

TEST(RuntimeConfigTest, EachFlagIsOnOnlyForTheExactTextTrue) {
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
    auto flags = runtime_config::readFlags([&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(flags.skipOnDiskCache, c.expected.skipOnDiskCache);
    EXPECT_EQ(flags.forceNonAdmin, c.expected.forceNonAdmin);
    EXPECT_EQ(flags.skipExistingVersionCheck, c.expected.skipExistingVersionCheck);
  }
}

TEST(RuntimeConfigTest, ExpandedHeightCountsVisibleRows) {
  using S = MoreCheckboxState;
  EXPECT_EQ(runtime_config::expandedWindowHeight(), 682);
  EXPECT_EQ(runtime_config::expandedWindowHeight({S::hidden, S::hidden, S::hidden, S::hidden}),
            608);
  EXPECT_EQ(runtime_config::expandedWindowHeight({S::visible_and_off_by_default, S::hidden,
                                                  S::hidden, S::visible_and_on_by_default}),
            682);
  EXPECT_EQ(runtime_config::expandedWindowHeight(
                {S::visible_and_on_by_default, S::visible_and_on_by_default,
                 S::visible_and_off_by_default, S::visible_and_on_by_default}),
            756);
}

TEST(ConstantsTest, DerivedNames) {
  EXPECT_EQ(constants::browserName(), "Lumora Browser");
  EXPECT_EQ(constants::browserNameWithoutSpaces(), "LumoraBrowser");
}

TEST(ConstantsTest, LatestVersionUrlsFollowTheProcessor) {
  const std::string base =
      "https://update.example.org/api/getLatest/5d1e7a2c-93b4-4c07-8e61-2f4a9b0c3d18/mac/";
  EXPECT_EQ(constants::latestVersionURL(ProcessorType::APPLE_ARM, "https://update.example.org")
                .absoluteString(),
            base + "?update=false&channelprofilename=PROD&arch=arm64");
  for (auto type : {ProcessorType::INTEL, ProcessorType::INTEL_FALLBACK}) {
    EXPECT_EQ(constants::latestVersionURL(type, "https://update.example.org/").absoluteString(),
              base + "?update=false&channelprofilename=PROD&arch=x64");
  }
  EXPECT_EQ(constants::fallbackDMGURLText("http://127.0.0.1:8080"),
            "http://127.0.0.1:8080/api/getLatest/7b3f0e95-1c2d-4a6e-9f87-c04d5e6a2b91/mac/"
            "?update=false&channelprofilename=PROD&arch=x64");
}

}  // namespace
}  // namespace lumora
