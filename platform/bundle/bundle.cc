#include "platform/bundle/bundle.h"

#include <fcntl.h>
#include <plist/plist.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include <fstream>
#include <iterator>
#include <memory>

#include "platform/bundle/property_list_depth.h"

namespace lumora {

namespace {

// Closes the descriptor it holds when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

 private:
  int fd_;
};

// The contents of `name` (relative to `directory`, or a path) when it is a regular file of at
// most `maximum` bytes, opened without following a link at its last component. A FIFO is opened
// without waiting for a writer, then refused like a device or a folder.
std::optional<std::string> readRegularFileAt(int directory, const char* name, size_t maximum) {
  Descriptor file(
      ::openat(directory, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.valid()) return std::nullopt;
  struct stat status {};
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
      static_cast<uint64_t>(status.st_size) > maximum) {
    return std::nullopt;
  }
  // Read to one byte past the limit: a file that grows meanwhile is refused as well.
  std::string bytes(maximum + 1, '\0');
  size_t total = 0;
  while (total < bytes.size()) {
    ssize_t got = ::read(file.get(), bytes.data() + total, bytes.size() - total);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    total += static_cast<size_t>(got);
  }
  if (total > maximum) return std::nullopt;
  bytes.resize(total);
  return bytes;
}

}  // namespace

bool isSafePropertyListInput(std::string_view bytes) {
  bool binary = bytes.starts_with("bplist00");
  return !bytes.empty() && bytes.size() <= kMaximumPropertyListSize &&
         (binary || bytes.find('\0') == std::string_view::npos) &&
         propertyListNestingDepth(bytes, kMaximumPropertyListDepth) <= kMaximumPropertyListDepth;
}

std::optional<std::map<std::string, std::string>> parsePropertyListStrings(std::string_view bytes) {
  if (!isSafePropertyListInput(bytes)) return std::nullopt;
  plist_t root = nullptr;
  plist_from_memory(bytes.data(), static_cast<uint32_t>(bytes.size()), &root);
  std::unique_ptr<void, decltype(&plist_free)> owner(root, &plist_free);
  if (!root || plist_get_node_type(root) != PLIST_DICT) return std::nullopt;

  std::map<std::string, std::string> values;
  plist_dict_iter iter = nullptr;
  plist_dict_new_iter(root, &iter);
  while (true) {
    char* key = nullptr;
    plist_t value = nullptr;
    plist_dict_next_item(root, iter, &key, &value);
    if (!key) break;
    if (value && plist_get_node_type(value) == PLIST_STRING) {
      char* text = nullptr;
      plist_get_string_val(value, &text);
      if (text) values.emplace(key, text);
      free(text);
    }
    free(key);
  }
  free(iter);
  return values;
}

std::optional<std::map<std::string, std::string>> readPropertyListStrings(
    const std::filesystem::path& file) {
  auto bytes = readRegularFileAt(AT_FDCWD, file.c_str(), kMaximumPropertyListSize);
  if (!bytes) return std::nullopt;
  return parsePropertyListStrings(*bytes);
}

bool writePropertyListStrings(const std::filesystem::path& file,
                              const std::map<std::string, std::string>& values,
                              PropertyListFormat format) {
  plist_t root = plist_new_dict();
  for (const auto& [key, value] : values)
    plist_dict_set_item(root, key.c_str(), plist_new_string(value.c_str()));
  char* bytes = nullptr;
  uint32_t length = 0;
  if (format == PropertyListFormat::xml) {
    plist_to_xml(root, &bytes, &length);
  } else {
    plist_to_bin(root, &bytes, &length);
  }
  plist_free(root);
  if (!bytes) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes, length);
  free(bytes);
  return static_cast<bool>(out);
}

std::optional<Bundle> Bundle::open(const Url& url) {
  // The bundle's own path may be a link (an installed copy may be one); what lies inside it is
  // read without following any.
  Descriptor folder(::open(url.filePath().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) {
    std::error_code error;
    const auto path = url.filePath();
    if (path.extension() != ".desktop" || !std::filesystem::is_regular_file(path, error)) {
      return std::nullopt;
    }
    Bundle entry;
    entry.url_ = url;
    return entry;
  }
  Bundle bundle;
  bundle.url_ = url;
  Descriptor contents(
      ::openat(folder.get(), "Contents", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!contents.valid()) return bundle;
  if (auto bytes = readRegularFileAt(contents.get(), "Info.plist", kMaximumPropertyListSize)) {
    bundle.info_ = parsePropertyListStrings(*bytes);
  }
  return bundle;
}

std::optional<std::string> Bundle::stringValue(const std::string& key) const {
  if (!info_) return std::nullopt;
  auto it = info_->find(key);
  if (it == info_->end()) return std::nullopt;
  return it->second;
}

std::optional<std::filesystem::path> Bundle::executablePath() const {
  auto name = stringValue("CFBundleExecutable");
  // A file name, never a path: the executable lies in Contents/MacOS itself.
  if (!name || name->empty() || *name == "." || *name == ".." ||
      name->find('/') != std::string::npos) {
    return std::nullopt;
  }
  return url_.filePath() / "Contents" / "MacOS" / *name;
}

}  // namespace lumora
