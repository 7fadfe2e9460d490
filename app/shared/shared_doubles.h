#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/shared/analytics_sender.h"
#include "app/shared/application_shell.h"
#include "app/shared/process_runner.h"

// Test doubles of the interfaces that the services share.
namespace lumora::testing {

class RecordingAnalyticsSender : public AnalyticsSender {
 public:
  void log(const AnalyticsEvent& event, std::function<void(bool)> completion) override;
  std::string appInstanceUUID() const override { return "00000000-0000-4000-8000-000000000001"; }
  bool didFindExistingUUID() const override { return foundExistingUUID; }
  void setBrowserVersionInstalling(std::string version) override;
  // Every event completes within log(), so the sender is always idle.
  void whenIdle(std::function<void()> idle) override { idle(); }

  std::vector<AnalyticsEvent> events() const;
  std::optional<std::string> browserVersion() const;

  bool foundExistingUUID = false;

 private:
  mutable std::mutex mutex_;
  std::vector<AnalyticsEvent> events_;
  std::optional<std::string> browserVersion_;
};

class RecordingProcessRunner : public ProcessRunner {
 public:
  struct Call {
    std::string launchPath;
    std::vector<std::string> arguments;
  };
  Result<void> runProcess(const std::string& launchPath, const std::vector<std::string>& arguments,
                          OutputHandler, OutputHandler, KeepRunning) override;
  std::vector<Call> calls() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Call> calls_;
};

// Records the alerts, opened URLs and terminations; every call must come on the main queue.
class FakeApplicationShell : public ApplicationShell {
 public:
  int runCriticalAlert(const CriticalAlert& alert) override;
  void openURL(const Url& url) override;
  void terminate() override;

  int alertResponse = kAlertFirstButtonReturn;
  std::vector<CriticalAlert> alerts;
  std::vector<Url> openedURLs;
  int terminateCount = 0;
  bool calledOffMainQueue = false;
};

}  // namespace lumora::testing
