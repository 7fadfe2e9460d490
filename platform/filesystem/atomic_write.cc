#include "platform/filesystem/atomic_write.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "platform/log/logger.h"
#include "platform/url/url.h"

namespace lumora {

Result<void> writeFile(const std::filesystem::path& file, std::string_view contents) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return std::unexpected(posixError(errno ? errno : EIO));
  out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  out.close();
  if (!out) return std::unexpected(posixError(errno ? errno : EIO));
  return {};
}

Result<void> writeFileAtomically(const std::filesystem::path& file, std::string_view contents) {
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
  if (!std::filesystem::is_directory(parent, error)) {
    Logger("Main").info("Creating required parent directory at {}",
                        Url::fileURL(parent, true).absoluteString());
    std::filesystem::create_directories(parent, error);
    if (error) return std::unexpected(posixError(error));
  }
  return atomically ? writeFileAtomically(file, contents) : writeFile(file, contents);
}

}  // namespace lumora
