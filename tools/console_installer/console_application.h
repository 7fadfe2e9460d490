#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "app/flow/web_installer_manager.h"
#include "app/network/analytics_sender.h"
#include "app/system/application_shell.h"

namespace lumora::console {

// The console stands in for the window system: alerts are printed and answered with their
// last button, web pages are named rather than opened, and quitting is deferred until the
// final analytics event is delivered or one second has passed, as the windowed installer does.
class ConsoleApplication final : public ApplicationShell,
                                 public WebInstallerDelegate,
                                 public std::enable_shared_from_this<ConsoleApplication> {
 public:
  explicit ConsoleApplication(std::shared_ptr<AnalyticsSender> analytics);

  void setManager(std::weak_ptr<WebInstallerManager> manager) { manager_ = std::move(manager); }

  int runCriticalAlert(const CriticalAlert& alert) override;
  void openURL(const Url& url) override;
  void terminate() override;
  void stateDidChange() override;

  // Set once quitting may proceed; the main loop ends then.
  bool shouldQuit() const { return quit_.load(); }
  // True once the failed-installation alert was shown.
  bool failed() const { return failed_; }
  bool sawReadyToInstall() const { return sawReady_; }

 private:
  void allowAndQuit(const std::string& reason);

  std::shared_ptr<AnalyticsSender> analytics_;
  std::weak_ptr<WebInstallerManager> manager_;
  // Main queue only.
  bool terminationRequested_ = false;
  bool failed_ = false;
  bool sawReady_ = false;
  std::string lastLine_;
  std::atomic<bool> quit_{false};
};

}  // namespace lumora::console
