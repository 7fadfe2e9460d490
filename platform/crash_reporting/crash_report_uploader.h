#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/crash_reporting/crash_folder.h"
#include "platform/crash_reporting/dsn.h"
#include "platform/log/logger.h"
#include "platform/url_session/url_session.h"

namespace lumora {

// Sends the folder's waiting reports, one envelope per report, by POST to the DSN's envelope
// endpoint with the DSN's public key, and removes each report that the server accepted (2xx).
// A report that could not be delivered stays for the next attempt; one that cannot be read is
// removed, since no later attempt could send it either.
class CrashReportUploader {
 public:
  struct Configuration {
    Dsn dsn;
    std::string installerVersion;
    std::shared_ptr<UrlSession> session;
    std::chrono::milliseconds timeout = std::chrono::seconds(60);
  };

  explicit CrashReportUploader(Configuration configuration)
      : configuration_(std::move(configuration)) {}

  // Blocks until every report has been answered (or has failed).
  void sendPending(const CrashFolder& folder) const;

  // The event JSON a report file holds, with its event id.
  struct Event {
    std::string id;
    std::string json;
  };
  Result<Event> readReport(const std::filesystem::path& file) const;

 private:
  // True when the server accepted the envelope.
  bool post(const Event& event) const;

  const Configuration configuration_;
  const Logger log_{"CrashReporter"};
};

}  // namespace lumora
