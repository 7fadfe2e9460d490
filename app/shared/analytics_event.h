#pragma once

#include <optional>
#include <string>

namespace lumora {

enum class AnalyticsCategory { webInstaller, webInstallerError };

enum class AnalyticsObject {
  window,
  closeButton,
  setAutoStart,
  addToDock,
  setDefault,
  openEULA,
  openPrivacyPolicy,
  installButton,
  adminPasswordWindow,
  networkRequest,
  fullInstaller,
  browser,
  tessera,
};

enum class AnalyticsAction {
  display,
  click,
  show,
  close,
  getProductVersion,
  downloadFullInstaller,
  install,
  installed,
  reinstalled,
  setAsDefault,
  closed,
  registered,
  error,
};

// The wire texts: the only form that leaves the process.
std::string wireText(AnalyticsCategory category);
std::string wireText(AnalyticsObject object);
std::string wireText(AnalyticsAction action);

// One analytics report: what happened, to what, and an optional value.
struct AnalyticsEvent {
  AnalyticsCategory category;
  AnalyticsObject object;
  AnalyticsAction action;
  std::optional<std::string> value = std::nullopt;

  bool operator==(const AnalyticsEvent&) const = default;
};

// The event's text form for logs: category/object/action and the value, if any.
std::string toString(const AnalyticsEvent& event);

}  // namespace lumora
