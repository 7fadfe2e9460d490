#include "engine/leftover_copies.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/staging_names.h"
#include "engine/tree_removal.h"
#include "platform/log/logger.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

const Logger& log() {
  static const auto* logger = new Logger("BrowserInstaller");
  return *logger;
}

bool somethingAt(const fs::path& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// A folder of this process's user, not a link to one.
bool ownFolder(const fs::path& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return false;
  if (S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()) return true;
  log().error("Leaving {} alone: not a folder of this user's", path.string());
  return false;
}

// An installation that ended between the two renames of a swap left the destination empty and
// the installed copy under its replaced name: that copy is the installation, and goes back.
void restoreSetAsideCopy(const fs::path& destination) {
  if (somethingAt(destination)) return;
  for (const auto& leftover : staging_names::leftoverCopies(destination)) {
    if (!staging_names::isReplacedName(destination, leftover.filename().string())) continue;
    if (!ownFolder(leftover)) continue;
    if (::rename(leftover.c_str(), destination.c_str()) == 0) {
      log().info("Restored the installed copy set aside at {}", leftover.string());
    } else {
      log().error("Could not restore the installed copy set aside at {}: {}", leftover.string(),
                  std::strerror(errno));
    }
    return;
  }
}

}  // namespace

void removeLeftoverCopies(const fs::path& destination) {
  restoreSetAsideCopy(destination);
  for (const auto& leftover : staging_names::leftoverCopies(destination)) {
    if (!ownFolder(leftover)) continue;
    if (auto removed = removeTree(leftover); removed) {
      log().info("Removed left-over copy at {}", leftover.string());
    } else {
      log().error("Could not remove left-over copy at {}: {}", leftover.string(),
                  removed.error().localizedDescription());
    }
  }
}

}  // namespace lumora
