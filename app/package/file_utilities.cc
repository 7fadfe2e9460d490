#include "app/package/file_utilities.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "app/package/private_folder.h"
#include "engine/product_constants.h"
#include "platform/environment/environment.h"
#include "platform/log/logger.h"

namespace lumora {
namespace fs = std::filesystem;

Result<Url> installerWorkingDirectory() {
  // One folder per user, even where the temporary folder is shared by all.
  fs::path folder =
      environment::temporaryDirectory() /
      (std::string(constants::kInstallerWorkingFolderName) + "-" + std::to_string(::geteuid()));
  if (auto made = makePrivateFolder(folder); !made) return std::unexpected(made.error());
  // A second installer of the same user must not disturb the first: it waits here.
  if (auto locked = holdFolderLock(folder); !locked) return std::unexpected(locked.error());
  return Url::fileURL(folder, true);
}

Result<void> makeExecutable(const Url& file) {
  struct stat status {};
  if (::stat(file.filePath().c_str(), &status) != 0) return std::unexpected(posixError(errno));
  mode_t permissions = status.st_mode & 07777;
  if (::chmod(file.filePath().c_str(), permissions | 0111) != 0) {
    return std::unexpected(posixError(errno));
  }
  return {};
}

Url appendingPathSegment(const Url& url, const std::string& segment) {
  std::string path = url.encodedPath();
  if (!path.ends_with('/')) path += '/';
  return url.withEncodedPath(path + percentEncodePath(segment));
}

Url appendingPathSegments(const Url& url, const std::vector<std::string>& segments) {
  Url result = url;
  for (const auto& segment : segments) result = appendingPathSegment(result, segment);
  return result;
}

namespace {

Result<void> writeFile(const std::string& text, const fs::path& file) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return std::unexpected(posixError(errno ? errno : EIO));
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  if (!out) return std::unexpected(posixError(errno ? errno : EIO));
  return {};
}

}  // namespace

Result<void> writeCreatingParentDirectory(const std::string& text, const Url& destination,
                                          bool atomically) {
  if (!destination.isFileURL()) {
    return std::unexpected(PlatformError(
        error_domain::kCocoa, 518,
        "The file could not be written: " + destination.absoluteString() + " is not a file URL."));
  }
  fs::path file = destination.filePath();
  fs::path parent = file.parent_path();
  std::error_code error;
  if (!fs::is_directory(parent, error)) {
    Logger("Main").info("Creating required parent directory at {}",
                        Url::fileURL(parent, true).absoluteString());
    fs::create_directories(parent, error);
    if (error) return std::unexpected(posixError(error));
  }
  if (!atomically) return writeFile(text, file);

  std::string temporaryName = ".";
  temporaryName += file.filename().string();
  temporaryName += ".tmp-";
  temporaryName += std::to_string(::getpid());
  fs::path temporary = parent / temporaryName;
  if (auto written = writeFile(text, temporary); !written) {
    // A full disk leaves a partial temporary file: it goes with the failure.
    fs::remove(temporary, error);
    return written;
  }
  fs::rename(temporary, file, error);
  if (error) {
    fs::remove(temporary, error);
    return std::unexpected(posixError(error));
  }
  return {};
}

}  // namespace lumora
