/*
 * Manages the files download bodies are written to and the validator kept beside a resumable
 * partial file. A body file is either a uniquely named temporary in a folder or a partial file
 * opened in place; unless keep() was called, its destructor removes it. Temporary names share a
 * fixed prefix and suffix, which is how leftovers from earlier runs are recognised and swept.
 */
#include "platform/url_session/download_body_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "platform/filesystem/write_all.h"
#include "platform/url_session/url_session.h"

namespace lumora {
namespace {

constexpr std::string_view kTemporaryPrefix = "LumoraDownload_";
constexpr std::string_view kTemporarySuffix = ".tmp";

std::filesystem::path validatorPath(const std::filesystem::path& partialFile) {
  return std::filesystem::path(partialFile.string() + ".validator");
}

}  // namespace

// A failed open leaves the path empty, so remove() on this object then unlinks nothing; fd_ is
// declared first, so it is set before path_ reads it.
DownloadBodyFile::DownloadBodyFile(UniqueFd fd, std::filesystem::path path)
    : fd_(std::move(fd)), path_(fd_ ? std::move(path) : std::filesystem::path()) {}

DownloadBodyFile DownloadBodyFile::temporaryIn(const std::filesystem::path& folder) {
  std::string pattern =
      (folder / (std::string(kTemporaryPrefix) + "XXXXXX" + std::string(kTemporarySuffix)))
          .string();
  // mkostemps rewrites the six Xs in `pattern` in place, skipping the suffix's length, so
  // `pattern` holds the real name afterwards; on failure the fd is invalid and the path is
  // dropped.
  UniqueFd fd(mkostemps(pattern.data(), static_cast<int>(kTemporarySuffix.size()), O_CLOEXEC));
  return DownloadBodyFile(std::move(fd), pattern);
}

DownloadBodyFile DownloadBodyFile::partialAt(const std::filesystem::path& path) {
  // O_NOFOLLOW refuses a symbolic link at the path itself; nothing is truncated and writes start
  // at offset 0 until startOver or continueAtEnd moves it.
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644));
  return DownloadBodyFile(std::move(fd), path);
}

DownloadBodyFile::~DownloadBodyFile() {
  if (kept_) {
    close();
  } else {
    remove();
  }
}

int64_t DownloadBodyFile::size() const {
  struct stat info {};
  // A closed file or a failed fstat reads as empty.
  if (!fd_ || ::fstat(fd_.get(), &info) != 0) return 0;
  return static_cast<int64_t>(info.st_size);
}

bool DownloadBodyFile::startOver() {
  // Truncating alone leaves the offset where it was, and the next write would leave a hole of
  // zeros before it.
  return ::ftruncate(fd_.get(), 0) == 0 && ::lseek(fd_.get(), 0, SEEK_SET) == 0;
}

bool DownloadBodyFile::continueAtEnd() {
  return ::lseek(fd_.get(), 0, SEEK_END) >= 0;
}

bool DownloadBodyFile::writeAll(const char* data, size_t size) {
  return lumora::writeAll(fd_.get(), std::string_view(data, size));
}

bool DownloadBodyFile::close() {
  if (!fd_) return true;
  return ::close(fd_.release()) == 0;
}

void DownloadBodyFile::remove() {
  close();
  if (!path_.empty()) ::unlink(path_.c_str());
  // Cleared so a second remove, or the destructor after one, unlinks nothing.
  path_.clear();
}

void discardPartialDownload(const std::filesystem::path& partialFile) {
  // The validator goes first, so if removing the data fails, what stays has no validator and is
  // not resumed.
  writeKeptValidator(partialFile, std::nullopt);
  std::error_code ignored;
  std::filesystem::remove(partialFile, ignored);
}

void removeLeftoverDownloadFiles(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return;
  for (const auto& entry : entries) {
    std::string name = entry.path().filename().string();
    // A link of that name goes as a link; nothing is followed.
    if (name.starts_with(kTemporaryPrefix) && name.ends_with(kTemporarySuffix) &&
        entry.symlink_status(error).type() != std::filesystem::file_type::directory) {
      std::filesystem::remove(entry.path(), error);
    }
  }
}

std::optional<std::string> readKeptValidator(const std::filesystem::path& partialFile) {
  std::ifstream in(validatorPath(partialFile), std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  // A missing file fails the stream, and an empty one counts as no validator.
  if (!in || content.str().empty()) return std::nullopt;
  return content.str();
}

void writeKeptValidator(const std::filesystem::path& partialFile,
                        const std::optional<std::string>& validator) {
  if (!validator) {
    std::error_code ignored;
    std::filesystem::remove(validatorPath(partialFile), ignored);
    return;
  }
  // A validator that cannot be written only costs the resumption: without one, a failed task
  // removes its partial file instead of keeping it.
  std::ofstream(validatorPath(partialFile), std::ios::binary | std::ios::trunc) << *validator;
}

}  // namespace lumora
