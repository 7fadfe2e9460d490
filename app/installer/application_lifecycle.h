#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "app/flow/web_installer_manager.h"
#include "app/installer/run_outcome.h"
#include "app/shared/analytics_event.h"
#include "app/shared/analytics_sender.h"
#include "platform/log/logger.h"

namespace lumora {

// The final `browser` event of a run: `reinstalled` after a replacement, or after a fresh
// installation on a machine that already had an analytics identifier; `installed` after any
// other finished installation; `closed` in every other state.
AnalyticsAction finalBrowserAction(const WebInstallerState& state, bool didFindExistingUUID);

// The application's lifecycle, whatever the front end: launching the run, and quitting it.
// Quitting is always deferred until the final `browser` event and every event sent before it
// have been delivered (or have failed), or one second has passed, whichever comes first; the
// front end is then told to quit. Every call comes on the main queue and returns at once (a Qt
// front end calls it from its event loop; the console from its run loop).
class ApplicationLifecycle : public std::enable_shared_from_this<ApplicationLifecycle> {
 public:
  // What the lifecycle asks of the front end, on the main queue.
  struct FrontEnd {
    // Closes the main window when quitting starts with it still open; may be empty.
    std::function<void()> closeMainWindow;
    // Quitting may proceed now: the front end ends its event loop.
    std::function<void()> quit;
  };

  static std::shared_ptr<ApplicationLifecycle> create(
      std::shared_ptr<WebInstallerManager> manager, std::shared_ptr<AnalyticsSender> analytics,
      FrontEnd frontEnd, std::chrono::milliseconds quitBound = std::chrono::seconds(1));

  // Once the window is shown: queues the window's `display` event, then starts the manager's
  // background preparation.
  void launch();
  // The user closed the window with its close button.
  void windowWillClose();
  // Every request to quit (the manager's finish, its failure alert, the running-browser dialog,
  // the close button, the Quit menu) comes here: the first one sends the final event and defers;
  // once allowed, the front end's quit is called.
  void requestTermination();

  bool isAllowedToTerminate() const { return allowedToTerminate_; }
  // How the run has ended so far; final once quit has been called.
  RunOutcome outcome() const;
  const std::shared_ptr<WebInstallerManager>& manager() const { return manager_; }

 private:
  ApplicationLifecycle(std::shared_ptr<WebInstallerManager> manager,
                       std::shared_ptr<AnalyticsSender> analytics, FrontEnd frontEnd,
                       std::chrono::milliseconds quitBound);
  void allowAndQuit(const std::string& reason);

  const std::shared_ptr<WebInstallerManager> manager_;
  const std::shared_ptr<AnalyticsSender> analytics_;
  const FrontEnd frontEnd_;
  const std::chrono::milliseconds quitBound_;
  const Logger log_{"Main"};

  // Main queue only.
  bool didCloseWindow_ = false;
  bool terminationRequested_ = false;
  bool allowedToTerminate_ = false;
  bool quitCalled_ = false;
};

}  // namespace lumora
