/*
 * Writes byte strings to files in three layers. writeFile opens the target without following
 * links, with mode 0600, and writes in place. writeFileAtomically writes a hidden sibling through
 * writeFile and renames it over the target. writeCreatingParentDirectory makes missing folders
 * first and then calls either one.
 */
#include "platform/filesystem/atomic_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/filesystem/unique_fd.h"
#include "platform/filesystem/write_all.h"
#include "platform/log/logger.h"
#include "platform/url/url.h"

namespace lumora {

Result<void> writeFile(const std::filesystem::path& file, std::string_view contents) {
  // A new file is its owner's alone from the moment it exists, whatever the umask.
  UniqueFd out(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!out) return std::unexpected(posixError(errno));
  // A failed writeAll may leave errno at zero, so EIO is reported then, and the error never
  // carries code 0.
  if (!writeAll(out.get(), contents)) return std::unexpected(posixError(errno ? errno : EIO));
  // release hands the descriptor over so that UniqueFd does not close it a second time; a failing
  // close is reported as the write's failure.
  if (::close(out.release()) != 0) return std::unexpected(posixError(errno));
  return {};
}

Result<void> writeFileAtomically(const std::filesystem::path& file, std::string_view contents) {
  // For /a/prefs in process 4242 this builds /a/.prefs.tmp-4242: same folder, so the rename stays
  // on one file system, and the pid keeps two processes apart.
  std::string temporaryName = ".";
  temporaryName += file.filename().string();
  temporaryName += ".tmp-";
  temporaryName += std::to_string(::getpid());
  auto temporary = file.parent_path() / temporaryName;
  if (auto written = writeFile(temporary, contents); !written) {
    // A full disk leaves a partial temporary file: it goes with the failure.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return written;
  }
  std::error_code error;
  // The rename replaces the target in one step; if it fails, the finished temporary is removed so
  // nothing is left beside the file.
  std::filesystem::rename(temporary, file, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return std::unexpected(posixError(error));
  }
  return {};
}

Result<void> writeCreatingParentDirectory(std::string_view contents,
                                          const std::filesystem::path& file, bool atomically) {
  auto parent = file.parent_path();
  std::error_code error;
  // A missing parent makes is_directory false; create_directories then reuses `error`, so only its
  // own failure counts.
  if (!std::filesystem::is_directory(parent, error)) {
    Logger("Main").info("Creating required parent directory at {}",
                        Url::fileURL(parent, true).absoluteString());
    std::filesystem::create_directories(parent, error);
    if (error) return std::unexpected(posixError(error));
  }
  return atomically ? writeFileAtomically(file, contents) : writeFile(file, contents);
}

}  // namespace lumora
