/*
 * Keeps one preferences suite in memory as a dictionary property list loaded from
 * home/Library/Preferences/<suite>.plist. open reads and validates the file, or starts an empty
 * binary dictionary when none exists. setObject only changes the in-memory root and marks it
 * changed. Nothing reaches disk until synchronize, which writes the whole root in the format the
 * file was read in.
 */
#include "platform/user_defaults/user_defaults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

namespace lumora {
namespace fs = std::filesystem;
namespace {

// Read error that names the file and a short reason; open uses it for unreadable files, failed
// reads and content that is not a dictionary.
Error cannotOpen(const fs::path& file, std::string_view reason) {
  return PlatformError(
      error_domain::kCocoa, 259,  // NSFileReadCorruptFileError
      fmt::format("The preferences at {} could not be read: {}.", file.string(), reason));
}

// Writes the bytes beside the file and renames them over it, so that a reader sees the old or
// the new content, never a part. A file that existed keeps its permissions.
Result<void> replaceAtomically(const fs::path& file, const std::string& bytes) {
  std::error_code error;
  // Creates the Preferences folder when missing, so the first save of a new suite can succeed.
  fs::create_directories(file.parent_path(), error);
  if (error) return std::unexpected(posixError(error));

  // The hidden temporary sits in the same folder, so the rename stays on one filesystem; mkstemp
  // replaces XXXXXX in place, which is why the buffer is written through data().
  std::string temporary =
      fmt::format("{}/.{}.XXXXXX", file.parent_path().string(), file.filename().string());
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return std::unexpected(posixError(errno));
  struct stat existing {};
  // Keeps only the permission bits of an existing file; a new file gets 0600.
  mode_t mode = ::stat(file.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : 0600;

  size_t written = 0;
  // Loops because write may take fewer bytes than asked, and retries when a signal interrupts it.
  while (written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    written += static_cast<size_t>(n);
  }
  int failure = written == bytes.size() ? 0 : errno;
  if (!failure && ::fchmod(fd, mode) != 0) failure = errno;
  // Flushes the data before the rename, so the name never points at content that is not yet on
  // disk.
  if (!failure && ::fsync(fd) != 0) failure = errno;
  // close always runs; its error counts only when nothing earlier failed.
  if (::close(fd) != 0 && !failure) failure = errno;
  if (!failure && ::rename(temporary.c_str(), file.c_str()) != 0) failure = errno;
  if (failure) {
    ::unlink(temporary.c_str());
    return std::unexpected(posixError(failure));
  }
  return {};
}

}  // namespace

fs::path UserDefaults::preferencesFolder(const Locations& locations) {
  return locations.home / "Library" / "Preferences";
}

Result<UserDefaults> UserDefaults::open(const std::string& suiteName, const Locations& locations) {
  // Rejects names that would leave the folder or name no file: "a/b" is refused for its '/', as
  // are "." and "..".
  if (suiteName.empty() || suiteName.find('/') != std::string::npos || suiteName == "." ||
      suiteName == "..") {
    return std::unexpected(PlatformError(error_domain::kCocoa, 4,  // NSFileNoSuchFileError
                                         fmt::format("\"{}\" is not a suite name.", suiteName)));
  }
  fs::path file = preferencesFolder(locations) / (suiteName + ".plist");

  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::error_code error;
    // If the file exists, or its existence cannot be checked, this fails instead of starting
    // empty, which a later synchronize would write over the file.
    if (fs::exists(file, error) || error) return std::unexpected(cannotOpen(file, "no access"));
    return UserDefaults(file, PropertyList::dictionary(), PropertyListFormat::binary);
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::unexpected(cannotOpen(file, "reading failed"));
  auto root = PropertyList::parse(bytes);
  if (!root || root->type() != PropertyList::Type::dictionary) {
    return std::unexpected(cannotOpen(file, "it is not a dictionary property list"));
  }
  // The file's own format is kept, so an XML file is rewritten as XML.
  auto format =
      PropertyList::isBinary(bytes) ? PropertyListFormat::binary : PropertyListFormat::xml;
  return UserDefaults(file, std::move(*root), format);
}

std::optional<std::vector<PropertyList>> UserDefaults::arrayForKey(const std::string& key) const {
  auto value = root_.item(key);
  if (!value) return std::nullopt;
  // Nothing for a missing key, and also when the value is not an array.
  return value->elements();
}

void UserDefaults::setObject(PropertyList value, const std::string& key) {
  // open only builds dictionary roots, so setItem here always stores the value; changed_ is set
  // even when the value is unchanged.
  root_.setItem(key, std::move(value));
  changed_ = true;
}

Result<void> UserDefaults::synchronize() {
  if (!changed_) return {};
  auto written = replaceAtomically(file_, root_.serialized(format_));
  // changed_ stays set on failure, so the next synchronize tries the write again.
  if (!written) return written;
  changed_ = false;
  return {};
}

}  // namespace lumora
