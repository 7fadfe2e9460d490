#include "tools/vendor_simulator/file_digest.h"

#include "platform/digest/md5.h"

namespace lumora::simulator {
std::optional<std::string> FileDigests::md5(const std::filesystem::path& file) {
  std::error_code error;
  auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  auto time = std::filesystem::last_write_time(file, error);
  if (error) return std::nullopt;
  {
    std::lock_guard lock(mutex_);
    auto found = entries_.find(file);
    if (found != entries_.end() && found->second.size == size && found->second.time == time) {
      return found->second.md5;
    }
  }
  auto md5 = md5OfFile(file);
  if (!md5) return std::nullopt;
  std::lock_guard lock(mutex_);
  entries_[file] = {size, time, *md5};
  return md5;
}

}  // namespace lumora::simulator
