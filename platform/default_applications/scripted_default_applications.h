#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/default_applications/default_applications.h"

namespace lumora {

// The test double of the default applications: answers what a test sets, records the requests
// and keeps the handler of the last setDefaultApplication until the test runs it (on a thread
// of its own, as the system would).
class ScriptedDefaultApplications final : public DefaultApplications {
 public:
  std::optional<Url> applicationToOpenURL(const Url& url) override {
    std::lock_guard lock(mutex_);
    probedURLs_.push_back(url);
    return currentDefault;
  }

  void setDefaultApplication(
      const Url& applicationURL, const std::string& scheme,
      std::function<void(std::optional<DefaultApplicationError>)> completionHandler) override {
    std::lock_guard lock(mutex_);
    workspaceRequests_.emplace_back(applicationURL, scheme);
    pendingHandler_ = std::move(completionHandler);
    if (defaultAfterWorkspaceRequest) currentDefault = defaultAfterWorkspaceRequest;
  }

  int32_t setDefaultHandlerForURLScheme(const std::string& scheme,
                                        const std::string& bundleIdentifier) override {
    std::lock_guard lock(mutex_);
    launchServicesRequests_.emplace_back(scheme, bundleIdentifier);
    return launchServicesStatus;
  }

  // Runs the kept handler with the outcome on another thread and waits for it; false when no
  // request is pending.
  bool completeWorkspaceRequest(std::optional<DefaultApplicationError> outcome) {
    std::function<void(std::optional<DefaultApplicationError>)> handler;
    {
      std::lock_guard lock(mutex_);
      handler = std::exchange(pendingHandler_, nullptr);
    }
    if (!handler) return false;
    std::thread([&] { handler(std::move(outcome)); }).join();
    return true;
  }

  std::vector<Url> probedURLs() const {
    std::lock_guard lock(mutex_);
    return probedURLs_;
  }
  std::vector<std::pair<Url, std::string>> workspaceRequests() const {
    std::lock_guard lock(mutex_);
    return workspaceRequests_;
  }
  std::vector<std::pair<std::string, std::string>> launchServicesRequests() const {
    std::lock_guard lock(mutex_);
    return launchServicesRequests_;
  }

  // Set before use.
  std::optional<Url> currentDefault;
  std::optional<Url> defaultAfterWorkspaceRequest;  // what the workspace request leaves behind
  int32_t launchServicesStatus = 0;

 private:
  mutable std::mutex mutex_;
  std::vector<Url> probedURLs_;
  std::vector<std::pair<Url, std::string>> workspaceRequests_;
  std::vector<std::pair<std::string, std::string>> launchServicesRequests_;
  std::function<void(std::optional<DefaultApplicationError>)> pendingHandler_;
};

}  // namespace lumora
