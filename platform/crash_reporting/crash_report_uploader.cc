/*
 * Turns stored report files into event documents and delivers them one at a time. readReport reads
 * a file whole: a ".crash" file goes through CrashReport::parse and crash_events, and any other
 * file must already be a JSON object with a string event_id. post wraps the event in an envelope,
 * sends it with the configured session and blocks until the completion answers. sendPending walks
 * the folder's pending reports, removing unreadable ones and those the server took.
 */
#include "platform/crash_reporting/crash_report_uploader.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/crash_reporting/crash_events.h"
#include "platform/crash_reporting/crash_report.h"
#include "platform/crash_reporting/envelope.h"
#include "platform/queue/semaphore.h"

namespace lumora {

Result<CrashReportUploader::Event> CrashReportUploader::readReport(
    const std::filesystem::path& file) const {
  std::ifstream in(file, std::ios::binary);
  // When errno is zero the open failure is reported as ENOENT.
  if (!in) return std::unexpected(posixError(errno != 0 ? errno : ENOENT));
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (file.extension() == ".crash") {
    auto report = CrashReport::parse(text);
    if (!report) return std::unexpected(report.error());
    return Event{report->eventId, crash_events::text(crash_events::crashEvent(
                                      *report, configuration_.installerVersion))};
  }
  // Parsing with exceptions off yields a discarded value for bad JSON instead of throwing.
  auto event = nlohmann::json::parse(text, nullptr, false);
  if (event.is_discarded() || !event.is_object() || !event.contains("event_id") ||
      !event["event_id"].is_string()) {
    return std::unexpected(
        Error(PlatformError("CrashReporting", 5, "the stored event is not an event document")));
  }
  return Event{event["event_id"].get<std::string>(), std::move(text)};
}

bool CrashReportUploader::post(const Event& event) const {
  const auto& dsn = configuration_.dsn;
  auto endpoint = Url::parse(dsn.envelopeEndpoint());
  if (!endpoint) return false;
  auto client = fmt::format("{}/{}", crash_events::kClientName, configuration_.installerVersion);
  auto envelope =
      Envelope::forEvent(event.id, dsn.text,
                         crash_events::timestampText(std::chrono::system_clock::now()), event.json);
  UrlRequest request{.url = *endpoint,
                     .method = "POST",
                     .headers = {{"Content-Type", "application/x-sentry-envelope"},
                                 {"X-Sentry-Auth", dsn.authHeader(client)}},
                     .body = envelope.serialized(),
                     .timeoutInterval = configuration_.timeout};
  // Shared with the completion, which may still be unwinding when this call returns.
  struct Answer {
    Semaphore done{0};
    bool accepted = false;
  };
  // The semaphore starts at zero, so the acquire below returns only after the completion's single
  // release, by which time accepted holds the outcome.
  auto answer = std::make_shared<Answer>();
  auto task = configuration_.session->dataTask(
      std::move(request), [answer, log = log_, id = event.id](std::optional<std::string>,
                                                              std::optional<HttpResponse> response,
                                                              std::optional<Error> error) {
        if (error) {
          log.error("Sending crash report {} failed: {}", id, error->localizedDescription());
        } else if (response && response->statusCode >= 200 && response->statusCode <= 299) {
          answer->accepted = true;
        } else {
          log.error("Crash report {} refused with status {}", id,
                    response ? response->statusCode : 0);
        }
        answer->done.release();
      });
  task->resume();
  answer->done.acquire();
  return answer->accepted;
}

void CrashReportUploader::sendPending(const CrashFolder& folder) const {
  for (const auto& file : folder.pendingReports()) {
    auto event = readReport(file);
    std::error_code ignored;
    if (!event) {
      log_.error("Removing unreadable crash report {}: {}", file.string(),
                 event.error().localizedDescription());
      // Remove errors are ignored; a file that stays is read again on the next pass.
      std::filesystem::remove(file, ignored);
      continue;
    }
    // A refused or failed post leaves the file for the next sendPending.
    if (post(*event)) {
      log_.info("Sent crash report {}", event->id);
      std::filesystem::remove(file, ignored);
    }
  }
}

}  // namespace lumora
