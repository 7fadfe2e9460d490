/*
 * Maps each analytics enum case to the text the server receives, and renders a whole event for
 * logs. The log form is built from these same wire texts, not from the case names, so logs show
 * exactly what was sent.
 */
#include "app/shared/analytics_event.h"

namespace lumora {

std::string wireText(AnalyticsCategory category) {
  switch (category) {
    case AnalyticsCategory::webInstaller:
      return "webInstaller";
    case AnalyticsCategory::webInstallerError:
      return "webInstallerError";
  }
  // Reached only for a value outside the enumerators, such as an integer cast to the enum; the
  // empty text is what the tests check for.
  return "";
}

std::string wireText(AnalyticsObject object) {
  using O = AnalyticsObject;
  switch (object) {
    case O::window:
      return "window";
    case O::closeButton:
      return "closeButton";
    case O::setAutoStart:
      return "setAutoStart";
    case O::addToDock:
      return "addToDock";
    case O::setDefault:
      return "setDefault";
    case O::openEULA:
      return "openEULA";
    case O::openPrivacyPolicy:
      return "openPrivacyPolicy";
    case O::installButton:
      // Plural, unlike the case name; the server knows the object by this text, so it must stay as
      // it is.
      return "installButtons";
    case O::adminPasswordWindow:
      // Abbreviated on the wire, not spelled as the case name.
      return "adminPassWindow";
    case O::networkRequest:
      return "networkRequest";
    case O::fullInstaller:
      return "fullInstaller";
    case O::browser:
      return "browser";
    case O::tessera:
      return "tessera";
  }
  return "";
}

std::string wireText(AnalyticsAction action) {
  using A = AnalyticsAction;
  switch (action) {
    case A::display:
      return "display";
    case A::click:
      return "click";
    case A::show:
      return "show";
    case A::close:
      return "close";
    case A::getProductVersion:
      return "getProductVersion";
    case A::downloadFullInstaller:
      return "downloadFullInstaller";
    case A::install:
      return "install";
    case A::installed:
      return "installed";
    case A::reinstalled:
      return "reInstalled";
    case A::setAsDefault:
      return "setAsDefault";
    case A::closed:
      return "closed";
    case A::registered:
      return "registered";
    case A::error:
      return "error";
  }
  return "";
}

std::string toString(const AnalyticsEvent& event) {
  std::string text = "AnalyticsEvent(category: " + wireText(event.category) +
                     ", object: " + wireText(event.object) + ", action: " + wireText(event.action);
  // A present value is quoted, so an empty value shows as value: "" and stays distinct from a
  // missing one, which shows as nil.
  text += event.value ? ", value: \"" + *event.value + "\")" : ", value: nil)";
  return text;
}

}  // namespace lumora
