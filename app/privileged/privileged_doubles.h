#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/privileged/app_installer.h"

// Test doubles of this folder's interfaces.
namespace lumora::testing {

class FakeAppInstaller : public AppInstaller {
 public:
  Result<SuccessfulInstallationType> install(const Url& appFileURL,
                                             std::function<void(double)> progress) override;

  Result<SuccessfulInstallationType> result = SuccessfulInstallationType::newInstall(
      Url::fileURL("/Applications/Lumora Browser.app", true));
  std::atomic<int> installCount{0};
  std::atomic<bool> browserWasRunningDuringInstall{false};
  // Asked during install(): whether the browser is running at that moment.
  std::function<bool()> browserRunning;
};

}  // namespace lumora::testing
