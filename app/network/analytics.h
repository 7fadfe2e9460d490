#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/flow/server_config.h"
#include "app/network/analytics_sender.h"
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

  // The process-wide instance, built on first use from the build's configuration. It lives
  // until the process ends.
  static std::shared_ptr<Analytics> shared();
  static Configuration defaultConfiguration(
      const ServerConfig& servers = ServerConfig::fromBuild());

  explicit Analytics(Configuration configuration);

  void log(const AnalyticsEvent& event, std::function<void(bool)> completion = nullptr) override;
  std::string appInstanceUUID() const override { return appInstanceUUID_; }
  bool didFindExistingUUID() const override { return didFindExistingUUID_; }
  void setBrowserVersionInstalling(std::string version) override;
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
};

// The running system's version as major.minor.patch (from the kernel release on Linux).
std::string operatingSystemVersion();
// A random UUID in its 36-character form, lower-case.
std::string makeLowercaseUUID();

}  // namespace lumora
