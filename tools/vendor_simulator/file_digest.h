#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/digest/md5.h"

namespace lumora::simulator {

// The MD5 and SHA-256 digests of served files, each computed once (OpenSSL, streamed) and kept
// until the file changes size or time.
class FileDigests {
 public:
  std::optional<std::string> md5(const std::filesystem::path& file);
  std::optional<std::string> sha256(const std::filesystem::path& file);

 private:
  struct Entry {
    uintmax_t size;
    std::filesystem::file_time_type time;
    std::string md5;
    std::string sha256;
  };
  // The file's entry, its digests computed when it is new or has changed.
  std::optional<Entry> entry(const std::filesystem::path& file);

  std::mutex mutex_;
  std::map<std::filesystem::path, Entry> entries_;
};

}  // namespace lumora::simulator
