/*
 * Builds and parses the hidden sibling names ".<destination name><kind><pid>" and lists those
 * whose owner has ended or is this process. ownerOf is the one parser: stagingPath and
 * replacedPath produce what it accepts, and isReplacedName and leftoverCopies filter on it.
 */
#include "engine/staging_names.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>

namespace lumora::staging_names {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kInstalling = ".installing-";
constexpr std::string_view kReplaced = ".replaced-";

fs::path named(const fs::path& destination, std::string_view kind, pid_t pid) {
  std::string name = ".";
  name += destination.filename().string();
  name += kind;
  name += std::to_string(pid);
  return destination.parent_path() / name;
}

bool hasEnded(pid_t pid) {
  // This process's own copies count as leftovers, since probing itself would report it alive.
  if (pid == ::getpid()) return true;
  // Signal 0 only probes; EPERM means the process exists under another user, so only ESRCH counts
  // as ended.
  return ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

fs::path stagingPath(const fs::path& destination, pid_t pid) {
  return named(destination, kInstalling, pid);
}

fs::path replacedPath(const fs::path& destination, pid_t pid) {
  return named(destination, kReplaced, pid);
}

std::optional<pid_t> ownerOf(const fs::path& destination, std::string_view name) {
  std::string prefix = ".";
  prefix += destination.filename().string();
  if (!name.starts_with(prefix)) return std::nullopt;
  name.remove_prefix(prefix.size());
  if (name.starts_with(kInstalling)) {
    name.remove_prefix(kInstalling.size());
  } else if (name.starts_with(kReplaced)) {
    name.remove_prefix(kReplaced.size());
  } else {
    return std::nullopt;
  }
  pid_t pid = 0;
  // Trailing characters and values that overflow pid_t are rejected, e.g. ".Lumora
  // Browser.app.installing-12x" gives nothing.
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pid);
  // Only positive ids: kill() with 0 or a negative id would ask about whole process groups.
  if (error != std::errc() || end != name.data() + name.size() || pid <= 0) return std::nullopt;
  return pid;
}

bool isReplacedName(const fs::path& destination, std::string_view name) {
  return ownerOf(destination, name) && name.find(kReplaced) != std::string_view::npos;
}

std::vector<fs::path> leftoverCopies(const fs::path& destination) {
  std::vector<fs::path> found;
  std::error_code ec;
  // A folder that cannot be listed, or an error midway through it, yields what was found so far
  // rather than failing.
  for (fs::directory_iterator it(destination.parent_path(), ec), end; !ec && it != end;
       it.increment(ec)) {
    auto pid = ownerOf(destination, it->path().filename().string());
    if (pid && hasEnded(*pid)) found.push_back(it->path());
  }
  return found;
}

}  // namespace lumora::staging_names
