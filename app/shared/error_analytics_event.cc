#include "app/shared/error_analytics_event.h"

#include "engine/browser_errors.h"

namespace lumora {

std::optional<AnalyticsEvent> errorAnalyticsEvent(const Error& error) {
  const auto* browserError = error.as<BrowserError>();
  if (!browserError) return std::nullopt;
  AnalyticsEvent event{AnalyticsCategory::webInstallerError, AnalyticsObject::fullInstaller,
                       AnalyticsAction::install, std::to_string(browserError->fullErrorCode())};
  if (error.as<BrowserLatestMetadataErrors>()) {
    event.object = AnalyticsObject::networkRequest;
    event.action = AnalyticsAction::getProductVersion;
  } else if (error.as<BrowserDownloadErrors>()) {
    event.object = AnalyticsObject::networkRequest;
    event.action = AnalyticsAction::downloadFullInstaller;
  }
  return event;
}

}  // namespace lumora
