#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/crash_reporting/app_hang_tracker.h"
#include "platform/crash_reporting/crash_folder.h"
#include "platform/crash_reporting/crash_report_uploader.h"
#include "platform/log/logger.h"
#include "platform/queue/main_queue.h"
#include "platform/queue/serial_queue.h"
#include "platform/url_session/url_session.h"

namespace lumora {

// The switches and inputs of crash reporting. The installer turns on the crash handler, hang
// tracking (2 s) and watchdog-termination tracking, and leaves session tracking off.
struct CrashReporterOptions {
  std::string dsn;  // empty: crash reporting is not started
  bool enableCrashHandler = true;
  bool enableAppHangTracking = true;
  std::chrono::milliseconds appHangTimeoutInterval = std::chrono::seconds(2);
  bool enableWatchdogTerminationTracking = true;
  // Sessions are not reported by this reporter; turning them on is logged and ignored.
  bool enableAutoSessionTracking = false;
  std::string installerVersion;
  // The queue whose silence is a hang; required for hang tracking.
  std::shared_ptr<MainQueue> mainQueue;
  // Where reports wait to be sent (defaultCrashFolder of the user's home); required.
  std::filesystem::path crashFolder{};
  // Empty: UrlSession::shared().
  std::shared_ptr<UrlSession> session{};
};

// A running crash reporter. Starting it reports an earlier run that ended without a clean exit
// and without a crash report (watchdog termination), installs the crash handler, starts hang
// tracking, and queues the sending of every waiting report; an app hang is stored and sent at
// once. Sending runs on the reporter's own serial queue, never on the main queue.
class CrashReporter {
 public:
  // nullptr when the DSN is empty ("Not starting Sentry SDK" is logged) or cannot be used.
  static std::unique_ptr<CrashReporter> start(CrashReporterOptions options);
  // Stops hang tracking, lets queued sends finish and removes the crash handler; the run
  // marker stays unless close() ran (a reporter destroyed without it is an unclean end).
  ~CrashReporter();
  CrashReporter(const CrashReporter&) = delete;
  CrashReporter& operator=(const CrashReporter&) = delete;

  // The run ends cleanly: hang tracking stops and the run marker is removed.
  void close();
  // Waits until everything queued for sending so far has been sent or has failed.
  void waitUntilIdle();
  const CrashFolder& folder() const { return folder_; }

 private:
  CrashReporter(CrashReporterOptions options, Dsn dsn);
  void begin();
  void recordHang(std::chrono::milliseconds threshold);
  void recordEndedRuns();
  void sendPendingSoon();

  const CrashReporterOptions options_;
  const CrashFolder folder_;
  const CrashReportUploader uploader_;
  const Logger log_{"CrashReporter"};
  bool handlerInstalled_ = false;
  SerialQueue queue_{"org.lumora.webinstaller.crashreporter"};
  std::unique_ptr<AppHangTracker> hangTracker_;
};

// The application's one call, early at launch: starts crash reporting for the process (see
// CrashReporter::start) and ends the run cleanly at exit(). The reporter belongs to the process
// and is never destroyed. Returns whether crash reporting runs.
bool startCrashReporting(CrashReporterOptions options);
// The run ends cleanly now (the front end's event loop has ended); exit() does it too.
void closeCrashReporting();

}  // namespace lumora
