#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <string_view>

namespace lumora {

enum class LogLevel { debug, info, error };

// "debug", "info" or "error", as log lines show the level.
const char* logLevelName(LogLevel level);

struct LogRecord {
  std::string subsystem;
  std::string category;
  LogLevel level;
  std::string message;
};

// Receives every log record of the process. Sinks are called from any thread.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void write(const LogRecord& record) = 0;
};

// Adds or removes a sink beside the default ones (stderr, and the journal when one runs).
void addLogSink(std::shared_ptr<LogSink> sink);
void removeLogSink(const std::shared_ptr<LogSink>& sink);

// Turns the standard-error sink on or off; it is on until a program's main chooses. Programs
// that keep standard error for their user turn it off and log to a file instead.
void setStandardErrorLogging(bool enabled);

// The variable with which whoever starts a program silences its standard-error log, and how a
// main reads its value (null when unset): anything but "0" leaves the log on.
inline constexpr const char* kStandardErrorLogVariable = "LUMORA_LOG_STDERR";
bool standardErrorLoggingWanted(const char* value);

// The subsystem that loggers use when none is named: the running program's bundle identifier.
void setDefaultLogSubsystem(std::string subsystem);
std::string defaultLogSubsystem();

// One logger per (subsystem, category). Messages are fmt format strings: "{}" stands where the
// system's log texts put a value. A logger a file keeps for good is never destroyed
// (`static const auto* logger = new Logger(…)`): a thread still at work when the program returns
// from main may log after the program's statics are gone.
class Logger {
 public:
  explicit Logger(std::string category);
  Logger(std::string subsystem, std::string category);

  template <typename... Args>
  void info(fmt::format_string<Args...> format, Args&&... args) const {
    write(LogLevel::info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  void error(fmt::format_string<Args...> format, Args&&... args) const {
    write(LogLevel::error, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  void debug(fmt::format_string<Args...> format, Args&&... args) const {
    write(LogLevel::debug, fmt::format(format, std::forward<Args>(args)...));
  }

  void write(LogLevel level, std::string message) const;

 private:
  std::string subsystem_;  // empty: the default subsystem at the time of writing
  std::string category_;
};

}  // namespace lumora
