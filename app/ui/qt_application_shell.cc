/*
 * Adapts the ApplicationShell interface to the windowed installer: alerts run as message boxes,
 * pages open through the shared workspace, and termination calls the function given at
 * construction.
 */
#include "app/ui/qt_application_shell.h"

#include "app/ui/critical_alert_box.h"
#include "platform/log/logger.h"

namespace lumora::ui {

QtApplicationShell::QtApplicationShell(std::shared_ptr<Workspace> workspace,
                                       std::function<void()> terminate)
    : workspace_(std::move(workspace)), terminate_(std::move(terminate)) {}

int QtApplicationShell::runCriticalAlert(const CriticalAlert& alert) {
  // The box's result is returned to the caller unchanged.
  return runCriticalAlertBox(alert);
}

void QtApplicationShell::openURL(const Url& url) {
  // A failed open is only logged with the error's description; the caller is never told.
  if (auto opened = workspace_->openURL(url); !opened) {
    Logger("Main").error("Could not open {}: {}", url.absoluteString(),
                         opened.error().localizedDescription());
  }
}

void QtApplicationShell::terminate() {
  terminate_();
}

}  // namespace lumora::ui
