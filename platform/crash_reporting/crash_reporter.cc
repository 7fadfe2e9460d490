/*
 * Runs crash reporting for one process. start checks the DSN and folder, and begin then does the
 * setup: it creates the folder, turns markers of ended runs into stored watchdog-termination
 * events and writes this run's marker. It then installs the signal handler and hang tracker, and
 * queues a send. Sends go through the serial queue_, which waitUntilIdle and the destructor drain.
 * A process-wide reporter behind a mutex starts once, and an atexit hook closes it by removing the
 * run marker.
 */
#include "platform/crash_reporting/crash_reporter.h"

#include <unistd.h>

#include <cstdlib>
#include <mutex>

#include "platform/crash_reporting/crash_events.h"
#include "platform/crash_reporting/crash_handler.h"

namespace lumora {

std::unique_ptr<CrashReporter> CrashReporter::start(CrashReporterOptions options) {
  // Only the empty-DSN case logs under "Main"; the other refusals log under "CrashReporter".
  if (options.dsn.empty()) {
    Logger("Main").info("Not starting Sentry SDK");
    return nullptr;
  }
  auto dsn = Dsn::parse(options.dsn);
  if (!dsn) {
    Logger("CrashReporter")
        .error("Crash reporting not started: {}", dsn.error().localizedDescription());
    return nullptr;
  }
  if (options.crashFolder.empty()) {
    Logger("CrashReporter").error("Crash reporting not started: no crash folder was given");
    return nullptr;
  }
  if (!options.session) options.session = UrlSession::shared();
  // The constructor is private, so make_unique cannot reach it.
  std::unique_ptr<CrashReporter> reporter(new CrashReporter(std::move(options), std::move(*dsn)));
  reporter->begin();
  return reporter;
}

// folder_ and uploader_ read options_ after it has taken the moved options; this depends on
// options_ being declared before them.
CrashReporter::CrashReporter(CrashReporterOptions options, Dsn dsn)
    : options_(std::move(options)),
      folder_(options_.crashFolder),
      uploader_({.dsn = std::move(dsn),
                 .installerVersion = options_.installerVersion,
                 .session = options_.session}) {}

void CrashReporter::begin() {
  if (auto created = folder_.create(); !created) {
    // Without its folder the reporter can neither keep nor find reports.
    log_.error("Crash reporting not started: cannot create {}: {}", folder_.path().string(),
               created.error().localizedDescription());
    return;
  }
  if (options_.enableAutoSessionTracking) {
    log_.info("Session tracking is not available; sessions are not reported");
  }
  if (options_.enableWatchdogTerminationTracking) {
    // Markers of ended runs become events before this run writes its own marker.
    recordEndedRuns();
    if (auto written = folder_.writeRunMarker(getpid()); !written) {
      log_.error("Cannot write the run marker: {}", written.error().localizedDescription());
    }
  }
  if (options_.enableCrashHandler) {
    auto eventId = crash_events::newEventId();
    // The handler gets the report path for a fresh event id and this run's marker, so a crash
    // leaves a report and no marker, and the next start reports no unclean end.
    auto installed = installCrashHandler(folder_.crashReportFile(eventId),
                                         folder_.runMarkerOf(getpid()), eventId);
    if (installed) {
      handlerInstalled_ = true;
    } else {
      log_.error("Cannot install the crash handler: {}", installed.error().localizedDescription());
    }
  }
  if (options_.enableAppHangTracking) {
    if (options_.mainQueue) {
      hangTracker_ = std::make_unique<AppHangTracker>(
          options_.mainQueue, options_.appHangTimeoutInterval,
          [this](std::chrono::milliseconds threshold) { recordHang(threshold); });
    } else {
      log_.error("Hang tracking not started: no main queue");
    }
  }
  // Queued last, so watchdog events stored above go out in the same pass.
  sendPendingSoon();
}

CrashReporter::~CrashReporter() {
  // The tracker is destroyed first, before the queue drains and the members its callback uses go
  // away.
  hangTracker_.reset();
  waitUntilIdle();
  if (handlerInstalled_) uninstallCrashHandler();
}

void CrashReporter::close() {
  if (hangTracker_) hangTracker_->stop();
  std::error_code ignored;
  std::filesystem::remove(folder_.runMarkerOf(getpid()), ignored);
}

void CrashReporter::waitUntilIdle() {
  // A serial queue runs an empty task only after all earlier ones, so sync returns once every
  // queued send is done.
  queue_.sync([] {});
}

void CrashReporter::recordEndedRuns() {
  for (const auto& marker : folder_.markersOfEndedRuns(getpid())) {
    std::error_code error;
    auto modified = std::filesystem::last_write_time(marker, error);
    // The marker's last write time stands for when the run ended; if it cannot be read, now is
    // used.
    auto time = error ? std::chrono::system_clock::now()
                      : std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                            std::chrono::file_clock::to_sys(modified));
    auto eventId = crash_events::newEventId();
    auto event = crash_events::watchdogTerminationEvent(eventId, time, options_.installerVersion);
    log_.info("The previous run ended without a clean exit and without a crash report");
    if (auto stored = folder_.storeEvent(eventId, crash_events::text(event)); !stored) {
      log_.error("Cannot store the watchdog termination: {}",
                 stored.error().localizedDescription());
      // The marker stays when storing fails, so the next start tries again.
      continue;
    }
    std::filesystem::remove(marker, error);
  }
}

void CrashReporter::recordHang(std::chrono::milliseconds threshold) {
  auto eventId = crash_events::newEventId();
  log_.error("App hanging for at least {} ms", threshold.count());
  auto event = crash_events::appHangEvent(eventId, std::chrono::system_clock::now(), threshold,
                                          options_.installerVersion);
  if (auto stored = folder_.storeEvent(eventId, crash_events::text(event)); !stored) {
    log_.error("Cannot store the app hang: {}", stored.error().localizedDescription());
    return;
  }
  // Sent at once: the main thread is stuck, the reporter's queue is not; and should the process
  // be ended during the hang, the stored event goes with the next start.
  sendPendingSoon();
}

void CrashReporter::sendPendingSoon() {
  queue_.async([this] { uploader_.sendPending(folder_); });
}

namespace {

std::mutex processReporterMutex;
// Never destroyed: the crash handler and the clean-exit hook refer to it until the process ends.
CrashReporter* processReporter = nullptr;

void closeAtExit() {
  closeCrashReporting();
}

}  // namespace

bool startCrashReporting(CrashReporterOptions options) {
  std::lock_guard lock(processReporterMutex);
  // A second call keeps the running reporter and ignores its options.
  if (processReporter != nullptr) return true;
  auto reporter = CrashReporter::start(std::move(options));
  if (!reporter) return false;
  processReporter = reporter.release();
  // Registered once, with the first reporter, so exit() ends the run cleanly while _Exit and fatal
  // signals do not.
  std::atexit(closeAtExit);
  return true;
}

void closeCrashReporting() {
  std::lock_guard lock(processReporterMutex);
  if (processReporter != nullptr) processReporter->close();
}

}  // namespace lumora
