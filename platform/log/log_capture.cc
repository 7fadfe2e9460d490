/*
 * Collects log records for tests through a sink that is registered for as long as the capture
 * lives. The sink appends records under its mutex and wakes waiters after each write. The query
 * methods copy the list under that lock and search the copy; waitFor searches the list in place
 * while holding the lock.
 */
#include "platform/log/log_capture.h"

#include <algorithm>
#include <condition_variable>

namespace lumora {

class LogCapture::Sink final : public LogSink {
 public:
  void write(const LogRecord& record) override {
    {
      std::lock_guard lock(mutex);
      records.push_back(record);
    }
    // Notifying after the lock is released lets a woken waitFor take the mutex at once.
    changed.notify_all();
  }

  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::vector<LogRecord> records;
};

// Registering here and removing in the destructor limits the capture to the object's lifetime.
LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
  addLogSink(sink_);
}

LogCapture::~LogCapture() {
  removeLogSink(sink_);
}

std::vector<LogRecord> LogCapture::records() const {
  std::lock_guard lock(sink_->mutex);
  // Returns a copy, so callers can iterate it while other threads keep writing.
  return sink_->records;
}

std::vector<std::string> LogCapture::messages(const std::string& category) const {
  std::vector<std::string> result;
  for (const auto& record : records()) {
    if (record.category == category) result.push_back(record.message);
  }
  return result;
}

bool LogCapture::contains(const std::string& category, LogLevel level,
                          const std::string& message) const {
  auto all = records();
  return std::any_of(all.begin(), all.end(), [&](const LogRecord& r) {
    return r.category == category && r.level == level && r.message == message;
  });
}

size_t LogCapture::count(const std::string& category, const std::string& message) const {
  auto all = messages(category);
  // Counts exact matches among the category's messages: two "x" and one "y" in category c give
  // count(c, "x") == 2.
  return std::count(all.begin(), all.end(), message);
}

bool LogCapture::waitFor(const std::string& category, const std::string& message,
                         std::chrono::milliseconds timeout) const {
  std::unique_lock lock(sink_->mutex);
  // The predicate is checked before the first wait, so a line that was already written returns
  // true at once. The level is not compared, and false means the timeout passed without a match.
  return sink_->changed.wait_for(lock, timeout, [&] {
    return std::any_of(sink_->records.begin(), sink_->records.end(), [&](const LogRecord& r) {
      return r.category == category && r.message == message;
    });
  });
}

}  // namespace lumora
