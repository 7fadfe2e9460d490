#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/shared/application_shell.h"
#include "app/shared/process_runner.h"
#include "app/system/running_browser_checker.h"
#include "platform/log/logger.h"
#include "platform/queue/repeating_timer.h"
#include "platform/running_applications/running_applications.h"

namespace lumora {

// Finds a running copy of the browser and, before it is replaced, asks the user to quit it:
// either the installer stops (opening the installed browser), or every running instance is
// asked to quit and the flow is released once all have gone. When they have not gone after
// `askAgainAfter`, the user is asked again: the wait never goes on silently.
class BrowserRunningDetector final : public RunningBrowserChecker,
                                     public std::enable_shared_from_this<BrowserRunningDetector> {
 public:
  using Lookup = std::function<std::vector<RunningProcess>()>;
  using Terminator = std::function<bool(pid_t)>;

  // `installedApplication`: where the browser is installed (resolved under the run's system
  // root), which a user who stops opens again; `lookup` lists the running copies of the
  // browser, `terminator` asks one to quit (runningBrowsers and terminateProcess on this system).
  static std::shared_ptr<BrowserRunningDetector> create(
      std::shared_ptr<ApplicationShell> shell, std::shared_ptr<ProcessRunner> processRunner,
      std::filesystem::path installedApplication, Lookup lookup, Terminator terminator,
      Duration pollInterval = std::chrono::seconds(1),
      Duration askAgainAfter = std::chrono::seconds(15));

  // The running copies of the browser on this system.
  static std::vector<RunningProcess> runningBrowsers();

  std::optional<RunningApplication> findRunningBrowser() override;
  void askUserToQuitBrowser(const RunningApplication& app) override;
  Semaphore& semaphore() override { return semaphore_; }

 private:
  BrowserRunningDetector() = default;
  void askOnMainQueue(const RunningApplication& app);
  void checkTermination();

  std::shared_ptr<ApplicationShell> shell_;
  std::shared_ptr<ProcessRunner> processRunner_;
  std::filesystem::path installedApplication_;
  Lookup lookup_;
  Terminator terminator_;
  Duration pollInterval_{};
  Duration askAgainAfter_{};
  std::chrono::steady_clock::time_point waitStarted_;  // main queue only
  const Logger log_{"BrowserRunningDetector"};
  std::unique_ptr<RepeatingTimer> browserTerminatedTimer_;  // main queue only
  Semaphore semaphore_{0};
};

}  // namespace lumora
