#include "app/package/file_utilities.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "engine/product_constants.h"
#include "platform/environment/environment.h"

namespace lumora {
namespace fs = std::filesystem;

Result<fs::path> installerWorkingDirectory() {
  fs::path folder = environment::temporaryDirectory() / constants::kInstallerWorkingFolderName;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return std::unexpected(posixError(error));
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
