/*
 * Caches each file's MD5 and SHA-256 under its path, and reuses them while the file's size and
 * last write time stay the same.
 */
#include "tools/vendor_simulator/file_digest.h"

#include "platform/digest/sha256.h"

namespace lumora::simulator {

std::optional<FileDigests::Entry> FileDigests::entry(const std::filesystem::path& file) {
  std::error_code error;
  auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  auto time = std::filesystem::last_write_time(file, error);
  if (error) return std::nullopt;
  {
    std::lock_guard lock(mutex_);
    auto found = entries_.find(file);
    if (found != entries_.end() && found->second.size == size && found->second.time == time) {
      return found->second;
    }
  }
  auto digests = md5AndSha256OfFile(file);
  // A failure to read the size, the time or the contents gives nothing and stores no entry.
  if (!digests) return std::nullopt;
  Entry made{size, time, digests->md5, digests->sha256};
  std::lock_guard lock(mutex_);
  entries_[file] = made;
  return made;
}

std::optional<std::string> FileDigests::md5(const std::filesystem::path& file) {
  auto found = entry(file);
  if (!found) return std::nullopt;
  return found->md5;
}

std::optional<std::string> FileDigests::sha256(const std::filesystem::path& file) {
  auto found = entry(file);
  if (!found) return std::nullopt;
  return found->sha256;
}

}  // namespace lumora::simulator
