#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/filesystem/unique_fd.h"

namespace lumora {

// The file a download task writes a body to: a new temporary file in a folder, removed when it
// goes, or a partial file at a given path, which outlives the task once kept.
class DownloadBodyFile {
 public:
  static DownloadBodyFile temporaryIn(const std::filesystem::path& folder);
  // Opened for writing as it is: what an earlier task kept there stays until startOver().
  static DownloadBodyFile partialAt(const std::filesystem::path& path);
  ~DownloadBodyFile();
  DownloadBodyFile(DownloadBodyFile&&) = default;
  DownloadBodyFile(const DownloadBodyFile&) = delete;
  DownloadBodyFile& operator=(const DownloadBodyFile&) = delete;

  bool isOpen() const { return static_cast<bool>(fd_); }
  const std::filesystem::path& path() const { return path_; }
  int64_t size() const;

  // Empties the file for a body from its start.
  bool startOver();
  // Goes on writing after what the file holds.
  bool continueAtEnd();
  bool writeAll(const char* data, size_t size);
  // A write error can still surface when the file is closed.
  bool close();
  // Closes the file and removes it if it is still there.
  void remove();
  // Leaves the file where it is when this object goes.
  void keep() { kept_ = true; }

 private:
  DownloadBodyFile(UniqueFd fd, std::filesystem::path path);
  UniqueFd fd_;
  std::filesystem::path path_;
  bool kept_ = false;
};

// The validator kept beside a partial file ("<file>.validator"), which the next task needs to
// ask for the rest; nothing when there is none.
std::optional<std::string> readKeptValidator(const std::filesystem::path& partialFile);
// Keeps `validator` beside the partial file, or removes what was kept when there is none.
void writeKeptValidator(const std::filesystem::path& partialFile,
                        const std::optional<std::string>& validator);

}  // namespace lumora
