#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/error/error.h"

namespace lumora {

// The per-user folder of the crash reporter: the reports waiting to be sent (crash reports
// "<event id>.crash" written by the crash handler, other events "<event id>.event" as JSON) and
// one run marker per running installer ("run-<pid>.marker"), removed at a clean exit or by the
// crash handler.
class CrashFolder {
 public:
  explicit CrashFolder(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& path() const { return path_; }
  // Creates the folder (owner only) when it is missing.
  Result<void> create() const;

  std::filesystem::path crashReportFile(const std::string& eventId) const;
  std::filesystem::path runMarkerOf(int pid) const;

  // Writes this process's run marker.
  Result<void> writeRunMarker(int pid) const;
  // The markers of runs that are over: their process is gone, or it is this process (a run
  // that starts again in the same process has ended its earlier one).
  std::vector<std::filesystem::path> markersOfEndedRuns(int ownPid) const;

  // Keeps an event (JSON) until it has been sent; written whole or not at all.
  Result<void> storeEvent(const std::string& eventId, const std::string& eventJson) const;
  // The crash reports and events waiting to be sent, oldest first.
  std::vector<std::filesystem::path> pendingReports() const;

 private:
  std::filesystem::path path_;
};

// <home>/Library/Application Support/org.lumora.webinstaller/Crashes
std::filesystem::path defaultCrashFolder(const std::filesystem::path& home);

}  // namespace lumora
