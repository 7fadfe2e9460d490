/*
 * Checks the wire text of each analytics object, action and category, and how errors become error
 * events. Each table pairs a case with its expected text, or with the object, action and value of
 * its event. A loop checks every row, so a new case needs only a new row.
 */
#include <gtest/gtest.h>

#include "app/network/analytics_event.h"
#include "app/network/error_analytics_event.h"
#include "engine/browser_errors.h"
#include "engine/process_errors.h"

namespace lumora {
namespace {

// Only installButton, adminPasswordWindow and reinstalled go out under a text other than their
// case name.
TEST(AnalyticsEventTest, WireTextsDifferFromCaseNamesInThreeCases) {
  using O = AnalyticsObject;
  using A = AnalyticsAction;
  struct ObjectCase {
    O object;
    const char* wire;
  } objects[] = {{O::window, "window"},
                 {O::closeButton, "closeButton"},
                 {O::setAutoStart, "setAutoStart"},
                 {O::addToDock, "addToDock"},
                 {O::setDefault, "setDefault"},
                 {O::openEULA, "openEULA"},
                 {O::openPrivacyPolicy, "openPrivacyPolicy"},
                 {O::installButton, "installButtons"},
                 {O::adminPasswordWindow, "adminPassWindow"},
                 {O::networkRequest, "networkRequest"},
                 {O::fullInstaller, "fullInstaller"},
                 {O::browser, "browser"},
                 {O::tessera, "tessera"}};
  for (const auto& c : objects) EXPECT_EQ(wireText(c.object), c.wire);

  struct ActionCase {
    A action;
    const char* wire;
  } actions[] = {{A::display, "display"},
                 {A::click, "click"},
                 {A::show, "show"},
                 {A::close, "close"},
                 {A::getProductVersion, "getProductVersion"},
                 {A::downloadFullInstaller, "downloadFullInstaller"},
                 {A::install, "install"},
                 {A::installed, "installed"},
                 {A::reinstalled, "reInstalled"},
                 {A::setAsDefault, "setAsDefault"},
                 {A::closed, "closed"},
                 {A::registered, "registered"},
                 {A::error, "error"}};
  for (const auto& c : actions) EXPECT_EQ(wireText(c.action), c.wire);

  EXPECT_EQ(wireText(AnalyticsCategory::webInstaller), "webInstaller");
  EXPECT_EQ(wireText(AnalyticsCategory::webInstallerError), "webInstallerError");
}

TEST(ErrorAnalyticsEventTest, MapsEachErrorTypeToItsObjectActionAndFullCode) {
  using O = AnalyticsObject;
  using A = AnalyticsAction;
  // Each row gives an error and the object, action and full code string its event must carry. The
  // same metadata error yields different codes for status 404 and 200, so the status takes part in
  // the code.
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
    // ASSERT ends the test before an empty result is dereferenced, and names the error that gave
    // none.
    ASSERT_TRUE(event) << c.error.localizedDescription();
    EXPECT_EQ(*event,
              (AnalyticsEvent{AnalyticsCategory::webInstallerError, c.object, c.action, c.value}));
  }
}

// Errors of the process runner and POSIX errors give no event. So does a bare PlatformError whose
// domain names browser install errors: only the installer's own error types are mapped.
TEST(ErrorAnalyticsEventTest, ErrorsThatAreNotTheInstallersOwnGiveNoEvent) {
  EXPECT_FALSE(errorAnalyticsEvent(ProcessErrors::terminatedNon0("/usr/bin/unzip", 1)));
  EXPECT_FALSE(errorAnalyticsEvent(posixError(2)));
  EXPECT_FALSE(errorAnalyticsEvent(PlatformError("org.lumora.browserInstallErrors", 80, "")));
}

}  // namespace
}  // namespace lumora
