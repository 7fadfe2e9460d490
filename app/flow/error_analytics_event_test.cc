/*
 * Checks that errorAnalyticsEvent turns one error of each service's type into a webInstallerError
 * event with the expected object, action and full code. Each case is built with the real error
 * type's own constructors, so the mapping is checked against those types.
 */
#include "app/shared/error_analytics_event.h"

#include <gtest/gtest.h>

#include "app/network/browser_download_errors.h"
#include "app/network/browser_latest_metadata_errors.h"
#include "app/package/browser_unarchiver_errors.h"
#include "app/shared/analytics_event.h"
#include "engine/browser_bundle_errors.h"
#include "engine/browser_install_errors.h"

namespace lumora {
namespace {

// Here rather than beside the mapping in app/shared: the flow is where every service's errors
// meet, and the mapping is checked against each real type.
TEST(ErrorAnalyticsEventTest, MapsEachErrorTypeToItsObjectActionAndFullCode) {
  using O = AnalyticsObject;
  using A = AnalyticsAction;
  // The two metadata cases differ only in HTTP status, and their expected codes differ with it, so
  // the status takes part in the code.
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
    // ASSERT ends this case when no event comes, since the comparison below dereferences it. The
    // error's description names the failing case.
    ASSERT_TRUE(event) << c.error.localizedDescription();
    // The whole event is compared, category included.
    EXPECT_EQ(*event,
              (AnalyticsEvent{AnalyticsCategory::webInstallerError, c.object, c.action, c.value}));
  }
}

}  // namespace
}  // namespace lumora
