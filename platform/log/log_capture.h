#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/log/logger.h"

namespace lumora {

// The test double of the log: records every line written while it exists, so tests can
// assert on the exact texts.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogRecord> records() const;
  // The messages of one category, in order.
  std::vector<std::string> messages(const std::string& category) const;
  bool contains(const std::string& category, LogLevel level, const std::string& message) const;
  size_t count(const std::string& category, const std::string& message) const;
  // Waits until the line has been written, up to `timeout`.
  bool waitFor(const std::string& category, const std::string& message,
               std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

 private:
  class Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace lumora
