#include "app/shared/error_analytics_event.h"

#include "engine/browser_error.h"

namespace lumora {

std::optional<AnalyticsEvent> errorAnalyticsEvent(const Error& error) {
  const auto* browserError = error.as<BrowserError>();
  if (!browserError) return std::nullopt;
  AnalyticsEvent event{AnalyticsCategory::webInstallerError, AnalyticsObject::fullInstaller,
                       AnalyticsAction::install, std::to_string(browserError->fullErrorCode())};
  // The hundred names the stage that failed; the network's two are requests of their own.
  if (browserError->errorCodeBase() == error_code_base::kLatestMetadata) {
    event.object = AnalyticsObject::networkRequest;
    event.action = AnalyticsAction::getProductVersion;
  } else if (browserError->errorCodeBase() == error_code_base::kDownload) {
    event.object = AnalyticsObject::networkRequest;
    event.action = AnalyticsAction::downloadFullInstaller;
  }
  return event;
}

}  // namespace lumora
