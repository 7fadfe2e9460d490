/*
 * Sends log records to the systemd journal with SUBSYSTEM and CATEGORY fields next to the message
 * and priority. The factory creates the sink only when the journal's socket exists.
 */
#include <systemd/sd-journal.h>

#include <filesystem>

#include "platform/log/journal_sink.h"

namespace lumora {
namespace {

class JournalSink final : public LogSink {
 public:
  void write(const LogRecord& record) override {
    // Syslog priorities: error becomes 3 (err), info becomes 6 (info), debug and any other value
    // become 7 (debug).
    int priority = record.level == LogLevel::error ? 3 : record.level == LogLevel::info ? 6 : 7;
    sd_journal_send("MESSAGE=%s", record.message.c_str(), "PRIORITY=%i", priority, "SUBSYSTEM=%s",
                    record.subsystem.c_str(), "CATEGORY=%s", record.category.c_str(), nullptr);
  }
};

}  // namespace

std::shared_ptr<LogSink> makeJournalSinkIfRunning() {
  std::error_code ignored;
  // If the existence check itself fails, it counts as no journal.
  if (!std::filesystem::exists("/run/systemd/journal/socket", ignored)) return nullptr;
  return std::make_shared<JournalSink>();
}

}  // namespace lumora
