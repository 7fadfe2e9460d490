/*
 * Sets up the installer's working folders so that only this user can change them: one function
 * makes or checks a private folder, a second finds or creates a randomly named private sibling,
 * and a third takes an exclusive file lock on a folder and keeps its descriptor open in a static
 * map until exit.
 */
#include "app/package/private_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <mutex>

#include "platform/log/logger.h"

namespace lumora {
namespace fs = std::filesystem;

namespace {

Error refused(const fs::path& folder, std::string_view reason) {
  return PlatformError(
      error_domain::kPosix, EACCES,
      fmt::format("The working folder {} cannot be used: {}.", folder.string(), reason));
}

}  // namespace

Result<void> makePrivateFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder.parent_path(), error);
  if (error) return std::unexpected(posixError(error));
  // An existing entry is not an error here: whatever is there falls through to the checks below.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    return std::unexpected(posixError(errno));
  }
  struct stat status {};
  // lstat, not stat, so a symbolic link is seen as a link and refused by the S_ISDIR test instead
  // of being followed.
  if (::lstat(folder.c_str(), &status) != 0) return std::unexpected(posixError(errno));
  if (!S_ISDIR(status.st_mode)) return std::unexpected(refused(folder, "it is not a folder"));
  if (status.st_uid != ::geteuid()) {
    return std::unexpected(refused(folder, "it belongs to another user"));
  }
  if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
    return std::unexpected(refused(folder, "other users can write to it"));
  }
  // By here group and others can at most read or search: 0755 is narrowed to 0700, while 0700
  // skips the call.
  if ((status.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
    return std::unexpected(posixError(errno));
  }
  return {};
}

Result<fs::path> makeFreshPrivateFolder(const fs::path& folder) {
  const std::string prefix = folder.filename().string() + "-";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    // Accepts exactly the prefix plus six characters, the length of mkdtemp's ending: for
    // "LumoraWebInstaller-1" that is 27 characters beginning "LumoraWebInstaller-1-".
    if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) continue;
    struct stat status {};
    // Only a real folder of this user's that nobody else can write: another user's name of this
    // form is left alone like the predictable one.
    if (::lstat(entry.path().c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
        status.st_uid == ::geteuid() && (status.st_mode & 077) == 0) {
      return entry.path();
    }
  }
  std::string name = folder.string() + "-XXXXXX";
  if (::mkdtemp(name.data()) == nullptr) return std::unexpected(posixError(errno));
  return fs::path(name);
}

Result<void> holdFolderLock(const fs::path& folder) {
  // The descriptors stay open (and so the locks held) until the process ends.
  static std::mutex mutex;
  static std::map<fs::path, int> held;
  std::lock_guard lock(mutex);
  // A second descriptor in this process would wait on this process's own lock forever, so an
  // earlier hold returns at once.
  if (held.contains(folder)) return {};

  fs::path file = folder / ".lock";
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return std::unexpected(posixError(errno));
  // The non-blocking try shows whether another holder exists, so the wait below is logged only
  // when it will really wait.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) {
      int failure = errno;
      ::close(fd);
      return std::unexpected(posixError(failure));
    }
    Logger("Main").info("Another installer is using {}; waiting for it to finish", folder.string());
    while (::flock(fd, LOCK_EX) != 0) {
      if (errno != EINTR) {
        int failure = errno;
        ::close(fd);
        return std::unexpected(posixError(failure));
      }
    }
    Logger("Main").info("The other installer has finished; going on");
  }
  held.emplace(folder, fd);
  return {};
}

}  // namespace lumora
