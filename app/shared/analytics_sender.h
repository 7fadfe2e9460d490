#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/shared/analytics_event.h"

namespace lumora {

// Why an interface: every component reports events without knowing how they travel, and
// tests record them. The real one is Analytics.
class AnalyticsSender {
 public:
  virtual ~AnalyticsSender() = default;

  // Returns at once and never fails; `completion` (optional) gets true for a 2xx answer and
  // false otherwise, on a network thread.
  virtual void log(const AnalyticsEvent& event, std::function<void(bool)> completion = nullptr) = 0;
  virtual std::string appInstanceUUID() const = 0;
  virtual bool didFindExistingUUID() const = 0;
  virtual void setBrowserVersionInstalling(std::string version) = 0;
  // Calls `idle` once, as soon as every event handed to log() so far has been delivered or has
  // failed: at once when none is in flight, else on the thread that finishes the last one. The
  // lifecycle waits for this before the process ends.
  virtual void whenIdle(std::function<void()> idle) = 0;
};

}  // namespace lumora
