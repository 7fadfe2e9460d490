/*
 * Drives the installer's launch and its deferred quit. launch posts the window's display event and
 * the manager's start to the main queue. The first termination request closes the window if needed
 * and sends the final browser event. It then races two paths: the event's delivery followed by the
 * sender going idle, and a quitBound_ timer. The first to reach allowAndQuit allows termination
 * and re-enters requestTermination, which calls the front end's quit once.
 */
#include "app/installer/application_lifecycle.h"

#include "platform/queue/main_queue.h"

namespace lumora {

AnalyticsAction finalBrowserAction(const WebInstallerState& state, bool didFindExistingUUID) {
  // Every state but finished counts as closed, progress states included.
  if (state.kind() != WebInstallerState::Case::finished) return AnalyticsAction::closed;
  return state.didReinstall() || didFindExistingUUID ? AnalyticsAction::reinstalled
                                                     : AnalyticsAction::installed;
}

std::shared_ptr<ApplicationLifecycle> ApplicationLifecycle::create(
    std::shared_ptr<WebInstallerManager> manager, std::shared_ptr<AnalyticsSender> analytics,
    FrontEnd frontEnd, std::chrono::milliseconds quitBound) {
  // Uses new instead of make_shared because the constructor is private. Shared ownership is what
  // lets requestTermination take weak_from_this.
  return std::shared_ptr<ApplicationLifecycle>(new ApplicationLifecycle(
      std::move(manager), std::move(analytics), std::move(frontEnd), quitBound));
}

ApplicationLifecycle::ApplicationLifecycle(std::shared_ptr<WebInstallerManager> manager,
                                           std::shared_ptr<AnalyticsSender> analytics,
                                           FrontEnd frontEnd, std::chrono::milliseconds quitBound)
    : manager_(std::move(manager)),
      analytics_(std::move(analytics)),
      frontEnd_(std::move(frontEnd)),
      quitBound_(quitBound) {}

void ApplicationLifecycle::launch() {
  // The copied shared pointers keep the sender and manager alive until the posted task runs. The
  // display event is logged before the download starts.
  mainQueue()->async([analytics = analytics_, manager = manager_] {
    analytics->log(
        {AnalyticsCategory::webInstaller, AnalyticsObject::window, AnalyticsAction::display});
    manager->startDownloadInBackground();
  });
}

void ApplicationLifecycle::windowWillClose() {
  // Logged before requestTermination, so the click precedes the final browser event.
  // didCloseWindow_ then stops the lifecycle from asking the window to close again.
  analytics_->log(
      {AnalyticsCategory::webInstaller, AnalyticsObject::closeButton, AnalyticsAction::click});
  didCloseWindow_ = true;
  requestTermination();
}

void ApplicationLifecycle::requestTermination() {
  if (allowedToTerminate_) {
    log_.info("terminating");
    if (!quitCalled_) {
      quitCalled_ = true;
      if (frontEnd_.quit) frontEnd_.quit();
    }
    return;
  }
  log_.info("deffering termination");
  if (terminationRequested_) return;  // the final event is sent once
  terminationRequested_ = true;

  auto action = finalBrowserAction(manager_->state(), analytics_->didFindExistingUUID());
  if (!didCloseWindow_ && frontEnd_.closeMainWindow) frontEnd_.closeMainWindow();

  // The callbacks hold only a weak reference, so a lifecycle that is already gone is simply never
  // quit.
  std::weak_ptr<ApplicationLifecycle> weak = weak_from_this();
  analytics_->log({AnalyticsCategory::webInstaller, AnalyticsObject::browser, action},
                  [weak, analytics = analytics_, log = log_](bool) {
                    log.info("Quitting app1");
                    // An event sent just before this one (an error, the close button) may still be
                    // on its way; quitting waits for it too, within the same bound.
                    analytics->whenIdle([weak] {
                      // The hop back to the main queue keeps allowAndQuit out of the call stack of
                      // log(), even for a sender that answers inside it.
                      mainQueue()->async([weak] {
                        if (auto self = weak.lock()) self->allowAndQuit(".browser quitting 1");
                      });
                    });
                  });
  // Timeout path: fires after quitBound_ whether or not the event was delivered.
  mainQueue()->asyncAfter(quitBound_, [weak] {
    if (auto self = weak.lock()) self->allowAndQuit("Quitting app2");
  });
}

void ApplicationLifecycle::allowAndQuit(const std::string& reason) {
  if (allowedToTerminate_) return;  // the other of the two runs came first
  log_.info("{}", reason);
  allowedToTerminate_ = true;
  requestTermination();
}

RunOutcome ApplicationLifecycle::outcome() const {
  return runOutcome(manager_->state(), manager_->failure());
}

}  // namespace lumora
