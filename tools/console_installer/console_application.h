#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "app/flow/web_installer_manager.h"
#include "app/installer/application_lifecycle.h"
#include "app/system/application_shell.h"

namespace lumora::console {

// The console stands in for the window system: alerts are printed and answered with their
// last button, web pages are named rather than opened, each state is printed as a progress
// line, and every request to quit goes to the lifecycle, which defers it as the windowed
// installer does.
class ConsoleApplication final : public ApplicationShell, public WebInstallerDelegate {
 public:
  void attach(std::weak_ptr<ApplicationLifecycle> lifecycle) { lifecycle_ = std::move(lifecycle); }

  int runCriticalAlert(const CriticalAlert& alert) override;
  void openURL(const Url& url) override;
  void terminate() override;
  void stateDidChange() override;

  // The lifecycle's quit: the main loop ends then.
  void quit() { quit_ = true; }
  bool shouldQuit() const { return quit_.load(); }
  bool sawReadyToInstall() const { return sawReady_; }

 private:
  std::weak_ptr<ApplicationLifecycle> lifecycle_;
  // Main queue only.
  bool sawReady_ = false;
  std::string lastLine_;
  std::atomic<bool> quit_{false};
};

}  // namespace lumora::console
