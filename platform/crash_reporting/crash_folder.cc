/*
 * Manages the crash reporter's folder on disk. It creates the folder for the owner only, names the
 * crash-report and run-marker files, and writes markers and events atomically through a ".partial"
 * file and a rename. It also lists the markers of runs that are over and the reports still waiting
 * to be sent.
 */
#include "platform/crash_reporting/crash_folder.h"

#include <fmt/format.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace lumora {
namespace {

bool processExists(int pid) {
  // Signal 0 only checks whether the process exists. EPERM means it exists but belongs to another
  // user, and errno is read only when kill fails.
  return kill(pid, 0) == 0 || errno == EPERM;
}

// Because the rename comes last, readers see either the old file or the whole new one. EIO stands
// in when the stream failed without setting errno.
Result<void> writeWhole(const std::filesystem::path& file, const std::string& text) {
  auto partial = file;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) return std::unexpected(posixError(errno != 0 ? errno : EIO));
  }
  std::error_code error;
  std::filesystem::rename(partial, file, error);
  if (error) return std::unexpected(posixError(error));
  return {};
}

}  // namespace

Result<void> CrashFolder::create() const {
  std::error_code error;
  std::filesystem::create_directories(path_, error);
  if (error) return std::unexpected(posixError(error));
  // The mode is replaced with owner-only access even when the folder already existed.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace, error);
  if (error) return std::unexpected(posixError(error));
  return {};
}

std::filesystem::path CrashFolder::crashReportFile(const std::string& eventId) const {
  return path_ / (eventId + ".crash");
}

std::filesystem::path CrashFolder::runMarkerOf(int pid) const {
  return path_ / fmt::format("run-{}.marker", pid);
}

Result<void> CrashFolder::writeRunMarker(int pid) const {
  return writeWhole(runMarkerOf(pid), fmt::format("{}\n", pid));
}

std::vector<std::filesystem::path> CrashFolder::markersOfEndedRuns(int ownPid) const {
  std::vector<std::filesystem::path> ended;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(path_, error)) {
    auto name = entry.path().filename().string();
    if (!name.starts_with("run-") || !name.ends_with(".marker")) continue;
    // atoi reads the digits after "run-"; a name such as "run-x.marker" yields 0 and is skipped. A
    // folder that can't be read gives an empty list.
    int pid = std::atoi(name.c_str() + 4);
    if (pid <= 0) continue;
    if (pid == ownPid || !processExists(pid)) ended.push_back(entry.path());
  }
  return ended;
}

Result<void> CrashFolder::storeEvent(const std::string& eventId,
                                     const std::string& eventJson) const {
  return writeWhole(path_ / (eventId + ".event"), eventJson);
}

std::vector<std::filesystem::path> CrashFolder::pendingReports() const {
  std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(path_, error)) {
    auto extension = entry.path().extension();
    // ".partial" files have a different extension, so half-written files are never listed.
    if (extension != ".crash" && extension != ".event") continue;
    std::error_code timeError;
    found.emplace_back(entry.last_write_time(timeError), entry.path());
  }
  // Pairs sort by time, then by path on ties. A time that can't be read comes back as the minimum
  // value and sorts first.
  std::sort(found.begin(), found.end());
  std::vector<std::filesystem::path> reports;
  for (auto& [time, file] : found) reports.push_back(std::move(file));
  return reports;
}

std::filesystem::path defaultCrashFolder(const std::filesystem::path& home) {
  return home / "Library" / "Application Support" / "org.lumora.webinstaller" / "Crashes";
}

}  // namespace lumora
