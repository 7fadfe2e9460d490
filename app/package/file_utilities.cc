#include "app/package/file_utilities.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "app/package/private_folder.h"
#include "engine/product_constants.h"
#include "platform/log/logger.h"

namespace lumora {
namespace fs = std::filesystem;

namespace {

// Every folder from "/" down to `folder` (its real path) must be one that nobody but its owner
// (root or this user) can rename entries in: otherwise another user could swap the working
// folder for one of theirs between the installer's checks and its uses.
Result<void> checkNobodyElseCanRename(const fs::path& folder) {
  std::error_code error;
  fs::path real = fs::canonical(folder, error);
  if (error) return std::unexpected(posixError(error));
  fs::path prefix;
  for (const auto& part : real) {
    prefix /= part;
    struct stat status {};
    if (::stat(prefix.c_str(), &status) != 0) return std::unexpected(posixError(errno));
    bool ownersAlone = (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    bool sticky = (status.st_mode & S_ISVTX) != 0;
    bool ownerTrusted = status.st_uid == 0 || status.st_uid == ::geteuid();
    if (!ownerTrusted || (!ownersAlone && !sticky)) {
      return std::unexpected(PlatformError(
          error_domain::kPosix, EACCES,
          "The temporary folder " + folder.string() + " cannot be used: other users can " +
              "rename what lies in " + prefix.string() +
              ". Set TMPDIR to a folder of your own, or to one with the sticky bit like /tmp."));
    }
  }
  return {};
}

}  // namespace

Result<fs::path> installerWorkingDirectory(const fs::path& temporaryFolder) {
  if (auto safe = checkNobodyElseCanRename(temporaryFolder); !safe) {
    return std::unexpected(safe.error());
  }
  // One folder per user, even where the temporary folder is shared by all.
  fs::path folder = temporaryFolder / (std::string(constants::kInstallerWorkingFolderName) + "-" +
                                       std::to_string(::geteuid()));
  if (auto made = makePrivateFolder(folder); !made) {
    // Anybody can take a predictable name first: a name that is not ours is left alone, and a
    // fresh folder that nobody could have prepared is used instead.
    auto fresh = makeFreshPrivateFolder(folder);
    if (!fresh) return std::unexpected(made.error());
    Logger("Main").error("{} Using {} instead", made.error().localizedDescription(),
                         fresh->string());
    folder = *fresh;
  }
  // A second installer of the same user must not disturb the first: it waits here.
  if (auto locked = holdFolderLock(folder); !locked) return std::unexpected(locked.error());
  return folder;
}

Result<void> makeExecutable(const fs::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return std::unexpected(posixError(errno));
  mode_t permissions = status.st_mode & 07777;
  if (::chmod(file.c_str(), permissions | 0111) != 0) {
    return std::unexpected(posixError(errno));
  }
  return {};
}

}  // namespace lumora
