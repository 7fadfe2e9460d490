/*
 * Checks the derived browser names and the latest-version URLs, which pick arm64 or x64 by
 * processor.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/flow/constants.h"

namespace lumora {
namespace {

TEST(ConstantsTest, DerivedNames) {
  EXPECT_EQ(constants::browserName(), "Lumora Browser");
  EXPECT_EQ(constants::browserNameWithoutSpaces(), "LumoraBrowser");
}

TEST(ConstantsTest, LatestVersionUrlsFollowTheProcessor) {
  const std::string base =
      "https://update.example.org/api/getLatest/5d1e7a2c-93b4-4c07-8e61-2f4a9b0c3d18/mac/";
  EXPECT_EQ(constants::latestVersionURL(ProcessorType::appleArm, "https://update.example.org")
                .absoluteString(),
            base + "?update=false&channelprofilename=PROD&arch=arm64");
  // Both Intel kinds map to x64, and a trailing slash on the server gives the same URL as none.
  for (auto type : {ProcessorType::intel, ProcessorType::intelFallback}) {
    EXPECT_EQ(constants::latestVersionURL(type, "https://update.example.org/").absoluteString(),
              base + "?update=false&channelprofilename=PROD&arch=x64");
  }
  // The fallback URL keeps the given scheme, host and port, and always asks for x64.
  EXPECT_EQ(constants::fallbackDMGURLText("http://127.0.0.1:8080"),
            "http://127.0.0.1:8080/api/getLatest/7b3f0e95-1c2d-4a6e-9f87-c04d5e6a2b91/mac/"
            "?update=false&channelprofilename=PROD&arch=x64");
}

}  // namespace
}  // namespace lumora
