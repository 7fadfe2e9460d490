/*
 * Checks for a running browser and asks the user to quit it. findRunningBrowser scans the lookup
 * for a living process, and askUserToQuitBrowser hops to the main queue to show a critical alert.
 * The answer either opens the installed browser and terminates the shell, or asks every listed
 * process to quit and starts a repeating timer. Each checkTermination tick either releases the
 * semaphore once and stops the timer, or, once askAgainAfter has passed, stops the timer and asks
 * again.
 */
#include "app/system/browser_running_detector.h"

#include "engine/product_constants.h"
#include "platform/queue/main_queue.h"

namespace lumora {

std::shared_ptr<BrowserRunningDetector> BrowserRunningDetector::create(
    std::shared_ptr<ApplicationShell> shell, std::shared_ptr<ProcessRunner> processRunner,
    std::filesystem::path installedApplication, Lookup lookup, Terminator terminator,
    Duration pollInterval, Duration askAgainAfter) {
  // The constructor is private, so make_shared cannot reach it. Creating the detector only here,
  // inside a shared_ptr, is what lets shared_from_this and weak_from_this work later.
  std::shared_ptr<BrowserRunningDetector> detector(new BrowserRunningDetector());
  detector->shell_ = std::move(shell);
  detector->processRunner_ = std::move(processRunner);
  detector->installedApplication_ = std::move(installedApplication);
  detector->lookup_ = std::move(lookup);
  detector->terminator_ = std::move(terminator);
  detector->pollInterval_ = pollInterval;
  detector->askAgainAfter_ = askAgainAfter;
  return detector;
}

std::vector<RunningProcess> BrowserRunningDetector::runningBrowsers() {
  return runningApplications(constants::kBrowserBundleIdentifier);
}

std::optional<RunningApplication> BrowserRunningDetector::findRunningBrowser() {
  // Any living instance counts, not only the first: one that has just quit must not hide others.
  for (const auto& process : lookup_()) {
    if (!isTerminated(process.pid)) {
      // Returns the first process whose pid isTerminated reports alive. Its bundle path becomes a
      // directory file URL.
      return RunningApplication{process.pid, Url::fileURL(process.bundlePath, true)};
    }
  }
  return std::nullopt;
}

void BrowserRunningDetector::askUserToQuitBrowser(const RunningApplication& app) {
  log_.info("Browser is already running. Asking user");
  // self keeps the detector alive until the queued alert runs, even if every caller has dropped
  // its pointer.
  auto self = shared_from_this();
  mainQueue()->async([self, app] { self->askOnMainQueue(app); });
}

void BrowserRunningDetector::askOnMainQueue(const RunningApplication& app) {
  const std::string product = constants::kProductWord;
  int response = shell_->runCriticalAlert(
      {{"Browser is already installed & running", {product, product}},
       {{"Abort Reinstall", {}}, {"Quit Browser & Continue Reinstall", {product}}}});
  // On Abort, nothing is terminated and the semaphore is never released. The open call's result is
  // ignored, and the shell terminates either way.
  if (response == kAlertFirstButtonReturn) {
    log_.info("User selected to quit intaller");
    (void)processRunner_->runProcess("/usr/bin/open", {installedApplication_});
    shell_->terminate();
  } else if (response == kAlertSecondButtonReturn) {
    log_.info("User selected to quit browser & continue installation");
    // Every instance is asked, or the wait would go on for the ones left running.
    terminator_(app.processIdentifier);
    for (const auto& process : lookup_()) {
      if (process.pid != app.processIdentifier) terminator_(process.pid);
    }
    // The ask-again deadline counts from here and restarts each time the user chooses to continue.
    waitStarted_ = std::chrono::steady_clock::now();
    std::weak_ptr<BrowserRunningDetector> weak = weak_from_this();
    // The timer holds only a weak pointer, so it does not keep the detector alive. A tick after
    // the detector is gone does nothing.
    browserTerminatedTimer_ = std::make_unique<RepeatingTimer>(*mainQueue(), pollInterval_, [weak] {
      if (auto self = weak.lock()) self->checkTermination();
    });
  }
}

void BrowserRunningDetector::checkTermination() {
  log_.info("Waiting until browser quits");
  if (auto running = findRunningBrowser()) {
    // Within askAgainAfter of waitStarted_, a tick just returns and polls again. With 20 ms polls
    // and a 100 ms limit, about five ticks pass before the alert returns.
    if (std::chrono::steady_clock::now() - waitStarted_ < askAgainAfter_) return;
    log_.info("Browser has not quit yet. Asking user again");
    // The timer stops before the question is asked again. A new timer is made only if the user
    // continues again.
    browserTerminatedTimer_.reset();
    auto self = shared_from_this();
    mainQueue()->async([self, app = *running] { self->askOnMainQueue(app); });
    return;
  }
  log_.info("Browser finally terminated. Proceeding");
  // Released exactly once, because the reset that follows stops any later tick from releasing
  // again.
  semaphore_.release();
  // The running tick keeps what it needs alive, so the timer may be released from inside it.
  browserTerminatedTimer_.reset();
}

}  // namespace lumora
