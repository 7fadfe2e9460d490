#include "platform/bundle/bundle.h"

#include <plist/plist.h>

#include <fstream>
#include <iterator>
#include <memory>

namespace lumora {

std::optional<std::map<std::string, std::string>> readPropertyListStrings(
    const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.empty()) return std::nullopt;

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
  std::error_code error;
  const auto path = url.filePath();
  Bundle bundle;
  bundle.url_ = url;
  if (std::filesystem::is_directory(path, error)) {
    bundle.info_ = readPropertyListStrings(path / "Contents" / "Info.plist");
    return bundle;
  }
  if (path.extension() == ".desktop" && std::filesystem::is_regular_file(path, error)) {
    return bundle;
  }
  return std::nullopt;
}

std::optional<std::string> Bundle::stringValue(const std::string& key) const {
  if (!info_) return std::nullopt;
  auto it = info_->find(key);
  if (it == info_->end()) return std::nullopt;
  return it->second;
}

std::optional<std::filesystem::path> Bundle::executablePath() const {
  auto name = stringValue("CFBundleExecutable");
  if (!name || name->empty()) return std::nullopt;
  return url_.filePath() / "Contents" / "MacOS" / *name;
}

}  // namespace lumora
