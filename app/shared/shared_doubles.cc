/*
 * Test doubles. The analytics sender and the process runner record their calls under a mutex and
 * report success. The shell fake records its calls without a lock and flags any call made off the
 * main queue.
 */
#include "app/shared/shared_doubles.h"

#include "platform/queue/main_queue.h"

namespace lumora::testing {

void RecordingAnalyticsSender::log(const AnalyticsEvent& event,
                                   std::function<void(bool)> completion) {
  {
    std::lock_guard lock(mutex_);
    events_.push_back(event);
  }
  // The completion runs on the caller's thread, outside the lock and always with true, so a
  // completion that logs again does not deadlock.
  if (completion) completion(true);
}

void RecordingAnalyticsSender::setBrowserVersionInstalling(std::string version) {
  std::lock_guard lock(mutex_);
  browserVersion_ = std::move(version);
}

std::vector<AnalyticsEvent> RecordingAnalyticsSender::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

std::optional<std::string> RecordingAnalyticsSender::browserVersion() const {
  std::lock_guard lock(mutex_);
  return browserVersion_;
}

Result<void> RecordingProcessRunner::runProcess(const std::string& launchPath,
                                                const std::vector<std::string>& arguments,
                                                OutputHandler, OutputHandler, KeepRunning) {
  std::lock_guard lock(mutex_);
  calls_.push_back({launchPath, arguments});
  // Returns success without running anything; the output handlers and keepRunning are never
  // called.
  return {};
}

std::vector<RecordingProcessRunner::Call> RecordingProcessRunner::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

int FakeApplicationShell::runCriticalAlert(const CriticalAlert& alert) {
  // Sets a flag rather than failing here, so a test checks calledOffMainQueue afterwards.
  if (!mainQueue()->isCurrent()) calledOffMainQueue = true;
  alerts.push_back(alert);
  return alertResponse;
}

void FakeApplicationShell::openURL(const Url& url) {
  if (!mainQueue()->isCurrent()) calledOffMainQueue = true;
  openedURLs.push_back(url);
}

void FakeApplicationShell::terminate() {
  if (!mainQueue()->isCurrent()) calledOffMainQueue = true;
  ++terminateCount;
}

}  // namespace lumora::testing
