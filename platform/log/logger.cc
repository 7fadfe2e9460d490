/*
 * Keeps one process-wide registry of sinks and default subsystem, guarded by a single mutex, and
 * fans every logger's records out to those sinks. Logger::write escapes the message, then copies
 * the sink list and resolves the subsystem under the lock, and calls the sinks outside it. The
 * registry starts with standard error, plus the journal when one runs. setStandardErrorLogging
 * takes the standard-error sink out or puts it back, while addLogSink and removeLogSink handle the
 * others.
 */
#include "platform/log/logger.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/log/journal_sink.h"
#include "platform/log/log_escape.h"

namespace lumora {
namespace {

// Standard error through spdlog, which keeps lines whole across threads.
class StderrSink final : public LogSink {
 public:
  StderrSink() : logger_("lumora", std::make_shared<spdlog::sinks::stderr_sink_mt>()) {
    // spdlog puts the time with milliseconds (%e) and the thread (%t) before the text.
    logger_.set_pattern("%Y-%m-%d %H:%M:%S.%e [%t] %v");
  }
  void write(const LogRecord& record) override {
    // Every record goes through spdlog's info level, so the record's own level appears only in the
    // text.
    logger_.info("{} [{}:{}] {}", logLevelName(record.level), record.subsystem, record.category,
                 record.message);
  }

 private:
  spdlog::logger logger_;
};

struct Registry {
  std::mutex mutex;
  std::string defaultSubsystem = "org.lumora.webinstaller";
  std::vector<std::shared_ptr<LogSink>> sinks;
  // Kept as a member so setStandardErrorLogging can find and re-add this exact sink.
  const std::shared_ptr<LogSink> stderrSink = std::make_shared<StderrSink>();

  Registry() {
    // Standard error until the program's main says otherwise (the journal and added sinks get
    // lines either way).
    sinks.push_back(stderrSink);
    if (auto journal = makeJournalSinkIfRunning()) sinks.push_back(journal);
  }
};

// Lives until the process ends: loggers may write from detached threads during exit.
Registry& registry() {
  // Allocated on the heap and never deleted, so no destructor runs at exit.
  static Registry* instance = new Registry();
  return *instance;
}

}  // namespace

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::debug:
      return "debug";
    case LogLevel::info:
      return "info";
    case LogLevel::error:
      return "error";
  }
  // Reached only for a value outside the three enumerators, such as one cast from an integer.
  return "?";
}

void addLogSink(std::shared_ptr<LogSink> sink) {
  std::lock_guard lock(registry().mutex);
  registry().sinks.push_back(std::move(sink));
}

void removeLogSink(const std::shared_ptr<LogSink>& sink) {
  std::lock_guard lock(registry().mutex);
  auto& sinks = registry().sinks;
  // Removes every entry holding this pointer, so a sink added twice goes in one call; a pointer
  // that is not registered changes nothing.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

void setStandardErrorLogging(bool enabled) {
  auto& instance = registry();
  std::lock_guard lock(instance.mutex);
  auto& sinks = instance.sinks;
  // Removing first and then adding keeps at most one entry, however often this is called. Turning
  // it back on puts the sink at the end, after sinks added in the meantime.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), instance.stderrSink), sinks.end());
  if (enabled) sinks.push_back(instance.stderrSink);
}

bool standardErrorLoggingWanted(const char* value) {
  // Only the exact text "0" turns the log off; unset, empty, "00" and "off" all leave it on.
  return !value || std::string_view(value) != "0";
}

void setDefaultLogSubsystem(std::string subsystem) {
  std::lock_guard lock(registry().mutex);
  registry().defaultSubsystem = std::move(subsystem);
}

std::string defaultLogSubsystem() {
  std::lock_guard lock(registry().mutex);
  return registry().defaultSubsystem;
}

Logger::Logger(std::string category) : category_(std::move(category)) {}

Logger::Logger(std::string subsystem, std::string category)
    : subsystem_(std::move(subsystem)), category_(std::move(category)) {}

void Logger::write(LogLevel level, std::string message) const {
  std::vector<std::shared_ptr<LogSink>> sinks;
  // Messages carry values from outside: no control character reaches a sink as it is.
  LogRecord record{subsystem_, category_, level, escapedForLog(message)};
  {
    std::lock_guard lock(registry().mutex);
    // The sinks are called on a copy, outside the lock, so a sink can add or remove sinks without
    // deadlock. A sink removed in the meantime still gets this record, because the copy holds it
    // alive.
    sinks = registry().sinks;
    // The default subsystem is read at write time, so setDefaultLogSubsystem also changes loggers
    // that already exist.
    if (record.subsystem.empty()) record.subsystem = registry().defaultSubsystem;
  }
  for (const auto& sink : sinks) sink->write(record);
}

}  // namespace lumora
