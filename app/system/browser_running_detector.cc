#include "app/system/browser_running_detector.h"

#include "engine/product_constants.h"
#include "platform/queue/main_queue.h"

namespace lumora {

std::shared_ptr<BrowserRunningDetector> BrowserRunningDetector::create(
    std::shared_ptr<ApplicationShell> shell, std::shared_ptr<ProcessRunner> processRunner,
    Lookup lookup, Terminator terminator, Duration pollInterval) {
  std::shared_ptr<BrowserRunningDetector> detector(new BrowserRunningDetector());
  detector->shell_ = std::move(shell);
  detector->processRunner_ = std::move(processRunner);
  detector->lookup_ = lookup ? std::move(lookup) : [] {
    return runningApplications(constants::kBrowserBundleIdentifier);
  };
  detector->terminator_ = terminator ? std::move(terminator) : terminateProcess;
  detector->pollInterval_ = pollInterval;
  return detector;
}

std::optional<RunningApplication> BrowserRunningDetector::findRunningBrowser() {
  auto running = lookup_();
  if (running.empty()) return std::nullopt;
  const auto& first = running.front();
  if (isTerminated(first.pid)) return std::nullopt;
  return RunningApplication{first.pid, Url::fileURL(first.bundlePath, true)};
}

void BrowserRunningDetector::askUserToQuitBrowser(const RunningApplication& app) {
  log_.info("Browser is already running. Asking user");
  auto self = shared_from_this();
  mainQueue()->async([self, app] { self->askOnMainQueue(app); });
}

void BrowserRunningDetector::askOnMainQueue(const RunningApplication& app) {
  const std::string product = constants::kProductWord;
  int response = shell_->runCriticalAlert(
      {{"Browser is already installed & running", {product, product}},
       {{"Abort Reinstall", {}}, {"Quit Browser & Continue Reinstall", {product}}}});
  if (response == kAlertFirstButtonReturn) {
    log_.info("User selected to quit intaller");
    (void)processRunner_->runProcess("/usr/bin/open", {constants::kInstalledApplicationPath});
    shell_->terminate();
  } else if (response == kAlertSecondButtonReturn) {
    log_.info("User selected to quit browser & continue installation");
    terminator_(app.processIdentifier);
    std::weak_ptr<BrowserRunningDetector> weak = weak_from_this();
    browserTerminatedTimer_ = std::make_unique<RepeatingTimer>(*mainQueue(), pollInterval_, [weak] {
      if (auto self = weak.lock()) self->checkTermination();
    });
  }
}

void BrowserRunningDetector::checkTermination() {
  log_.info("Waiting until browser quits");
  if (findRunningBrowser()) return;
  log_.info("Browser finally terminated. Proceeding");
  semaphore_.release();
  // The running tick keeps what it needs alive, so the timer may be released from inside it.
  browserTerminatedTimer_.reset();
}

}  // namespace lumora
