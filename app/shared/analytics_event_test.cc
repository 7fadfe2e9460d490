#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/shared/analytics_event.h"
#include "app/shared/error_analytics_event.h"
#include "engine/browser_errors.h"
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

TEST(ErrorAnalyticsEventTest, MapsEachErrorTypeToItsObjectActionAndFullCode) {
  using O = AnalyticsObject;
  using A = AnalyticsAction;
  struct Case {
    Error error;
    O object;
    A action;
    const char* value;
  } cases[] = {
      {BrowserLatestMetadataErrors::noResponseData(404), O::networkRequest, A::getProductVersion,
       "102"},
      {BrowserLatestMetadataErrors::noResponseData(200), O::networkRequest, A::getProductVersion,
       "104"},
      {BrowserDownloadErrors::badLocationURI(), O::networkRequest, A::downloadFullInstaller, "201"},
      {BrowserUnarchiverErrors(BrowserUnarchiverErrors::Case::couldntMake7zaExecutable),
       O::fullInstaller, A::install, "304"},
      {BrowserBundleErrors::wrongBundleID("x", "y"), O::fullInstaller, A::install, "503"},
      {BrowserInstallErrors::authorizedScriptFailed(
           BrowserInstallErrors(BrowserInstallErrors::Case::xpcInterrupted)),
       O::fullInstaller, A::install, "1470"},
  };
  for (const auto& c : cases) {
    auto event = errorAnalyticsEvent(c.error);
    ASSERT_TRUE(event) << c.error.localizedDescription();
    EXPECT_EQ(*event,
              (AnalyticsEvent{AnalyticsCategory::webInstallerError, c.object, c.action, c.value}));
  }
}

TEST(ErrorAnalyticsEventTest, ErrorsThatAreNotTheInstallersOwnGiveNoEvent) {
  EXPECT_FALSE(errorAnalyticsEvent(ProcessErrors::terminatedNon0("/usr/bin/unzip", 1)));
  EXPECT_FALSE(errorAnalyticsEvent(posixError(2)));
  EXPECT_FALSE(errorAnalyticsEvent(PlatformError("org.lumora.browserInstallErrors", 80, "")));
}

}  // namespace
}  // namespace lumora
