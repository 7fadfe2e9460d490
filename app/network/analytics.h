#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/shared/analytics_sender.h"
#include "platform/log/logger.h"
#include "platform/url/url.h"
#include "platform/url_session/url_session.h"

namespace lumora {

// Posts every event to the vendor's analytics endpoint as one JSON document, completed with the
// installation's identity. Fire and forget: log() returns at once and never fails.
class Analytics final : public AnalyticsSender {
 public:
  struct Configuration {
    Url endpoint;                          // .../v2/core?channel=PROD
    std::string installerVersion;          // the installer's own version
    std::string osVersion;                 // major.minor.patch
    std::filesystem::path identifierFile;  // the browser data folder's app_instance
    std::shared_ptr<UrlSession> session;
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
  };

  explicit Analytics(Configuration configuration);

  void log(const AnalyticsEvent& event, std::function<void(bool)> completion = nullptr) override;
  std::string appInstanceUUID() const override { return appInstanceUUID_; }
  bool didFindExistingUUID() const override { return didFindExistingUUID_; }
  void setBrowserVersionInstalling(std::string version) override;
  void whenIdle(std::function<void()> idle) override;
  std::optional<std::string> browserVersionInstalling() const;
  const std::string& installerVersion() const { return configuration_.installerVersion; }
  const std::string& osVersion() const { return configuration_.osVersion; }

  // The posted document: ten members, all strings.
  std::string documentFor(const AnalyticsEvent& event) const;

 private:
  const Configuration configuration_;
  const Logger log_{"Analytics"};
  std::string appInstanceUUID_;
  bool didFindExistingUUID_ = false;
  mutable std::mutex mutex_;
  std::optional<std::string> browserVersionInstalling_;
  // Shared with the requests in flight, which may finish after the sender is gone.
  struct InFlight {
    std::mutex mutex;
    int count = 0;
    std::vector<std::function<void()>> idleWaiters;
    void finishOne();
  };
  const std::shared_ptr<InFlight> inFlight_ = std::make_shared<InFlight>();
};

// The running system's version as major.minor.patch (from the kernel release on Linux).
std::string operatingSystemVersion();
// A random UUID in its 36-character form, lower-case.
std::string makeLowercaseUUID();

}  // namespace lumora
