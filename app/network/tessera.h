#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/network/attribution_fetcher.h"
#include "app/network/tessera_answer.h"
#include "app/shared/analytics_sender.h"
#include "platform/error/error.h"
#include "platform/log/logger.h"
#include "platform/queue/serial_queue.h"
#include "platform/url_session/url_session.h"

namespace lumora {

inline constexpr const char* kInitialPreferencesFileName = "Lumora Browser Initial Preferences";

// The attribution request: asks the match endpoint about this installation once (one retry),
// stores its raw data as the browser's initial preferences, reports the outcome to analytics,
// and never fails the installation.
class Tessera final : public AttributionFetcher, public std::enable_shared_from_this<Tessera> {
 public:
  struct Configuration {
    std::string defaultURL;            // the match endpoint, e.g. https://…/match
    std::filesystem::path dataFolder;  // the browser data folder (QA override, preferences)
    std::shared_ptr<AnalyticsSender> analytics;
    std::shared_ptr<UrlSession> session;
    std::chrono::milliseconds retryDelay = std::chrono::seconds(30);
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
  };

  static std::shared_ptr<Tessera> create(Configuration configuration);

  void start(const std::string& appInstanceUid) override;
  void waitUntilFinished(std::function<void(double)> progress) override;

  const std::string& urlString() const { return urlString_; }
  int attemptCounter() const { return attemptCounter_.load(); }

 private:
  explicit Tessera(Configuration configuration);

  void handleResponse(const std::string& appInstanceUid, std::optional<std::string> data,
                      std::optional<HttpResponse> response, std::optional<Error> error);
  void retryOrGiveUp(const std::string& appInstanceUid, std::optional<int> statusCode,
                     std::optional<Error> otherError);
  void finishAttempts();
  void saveInitialPreferences(const std::optional<std::string>& rawData);
  void send(AnalyticsAction action, std::string value);

  const Configuration configuration_;
  const Logger log_{"Tessera"};
  const Logger analyticsLog_{"Analytics"};
  std::string urlString_;
  // Written by the callback thread and the main queue, strictly one after the other.
  std::atomic<int> attemptCounter_{0};
  // Touched only on serialQueue_.
  bool finishedAttempts_ = false;
  std::function<void(double)> progressCompletion_;
  SerialQueue serialQueue_{"org.lumora.webinstaller.tessera"};
};

}  // namespace lumora
