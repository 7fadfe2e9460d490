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

Result<fs::path> installerWorkingDirectory(const fs::path& temporaryFolder) {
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
