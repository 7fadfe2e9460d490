#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/shared/analytics_event.h"
#include "app/shared/error_analytics_event.h"
#include "engine/process_errors.h"

namespace lumora {
namespace {

// Three wire texts are not the case names; the server knows them by these texts.
TEST(AnalyticsEventTest, ThreeWireTextsDifferFromTheirCaseNames) {
  EXPECT_EQ(wireText(AnalyticsObject::installButton), "installButtons");
  EXPECT_EQ(wireText(AnalyticsObject::adminPasswordWindow), "adminPassWindow");
  EXPECT_EQ(wireText(AnalyticsAction::reinstalled), "reInstalled");
}

// Two cases sharing a wire text could not be told apart on the server.
TEST(AnalyticsEventTest, WireTextsAreDistinctAndNotEmpty) {
  std::set<std::string> objects;
  for (int i = 0; i <= static_cast<int>(AnalyticsObject::tessera); ++i) {
    auto text = wireText(static_cast<AnalyticsObject>(i));
    EXPECT_FALSE(text.empty()) << "object " << i;
    EXPECT_TRUE(objects.insert(text).second) << text;
  }
  std::set<std::string> actions;
  for (int i = 0; i <= static_cast<int>(AnalyticsAction::error); ++i) {
    auto text = wireText(static_cast<AnalyticsAction>(i));
    EXPECT_FALSE(text.empty()) << "action " << i;
    EXPECT_TRUE(actions.insert(text).second) << text;
  }
  EXPECT_NE(wireText(AnalyticsCategory::webInstaller),
            wireText(AnalyticsCategory::webInstallerError));
}

TEST(ErrorAnalyticsEventTest, ErrorsThatAreNotTheInstallersOwnGiveNoEvent) {
  EXPECT_FALSE(errorAnalyticsEvent(ProcessErrors::terminatedNon0("/usr/bin/unzip", 1)));
  EXPECT_FALSE(errorAnalyticsEvent(posixError(2)));
  EXPECT_FALSE(errorAnalyticsEvent(PlatformError("org.lumora.browserInstallErrors", 80, "")));
}

}  // namespace
}  // namespace lumora
