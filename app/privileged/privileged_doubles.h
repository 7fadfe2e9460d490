#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/privileged/app_installer.h"
#include "app/privileged/privileged_road.h"

// Test doubles of this folder's interfaces.
namespace lumora::testing {

class FakeAppInstaller : public AppInstaller {
 public:
  Result<SuccessfulInstallationType> install(const Url& appFileURL,
                                             std::optional<ReleaseEvidence> release,
                                             std::function<void(double)> progress) override;

  Result<SuccessfulInstallationType> result = SuccessfulInstallationType::newInstall(
      Url::fileURL("/Applications/Lumora Browser.app", true));
  std::atomic<int> installCount{0};
  std::atomic<bool> browserWasRunningDuringInstall{false};
  // Asked during install(): whether the browser is running at that moment.
  std::function<bool()> browserRunning;
};

// A privileged road that records each step ("authorize <prompt>", "bless", "connect", "remove",
// "release") and answers as told; its helper connection goes to `helperSocket`.
class FakePrivilegedRoad : public PrivilegedRoad {
 public:
  Result<std::unique_ptr<HelperAuthorization>> authorize(const std::string& prompt) override;
  std::unique_ptr<XpcConnection> connectToHelper() override;

  std::vector<std::string> steps() const;
  void record(std::string step);

  Result<void> authorization = {};
  Result<bool> blessing = true;
  std::filesystem::path helperSocket = "/nonexistent/helper.sock";

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> steps_;
};

}  // namespace lumora::testing
