#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/url/url.h"

namespace lumora {

// An application bundle on disk: a folder whose Contents/Info.plist (XML or binary) describes
// it. Read once when opened. The desktop's own applications are desktop entry files; they open
// as bundles without an info dictionary, so that asking any application for its identifier
// gives an answer.
class Bundle {
 public:
  // Nothing when neither a folder nor a desktop entry file exists at the URL.
  static std::optional<Bundle> open(const Url& url);

  const Url& url() const { return url_; }
  // The info dictionary's string values; nothing when Contents/Info.plist is missing or is not
  // a readable dictionary.
  const std::optional<std::map<std::string, std::string>>& infoDictionary() const { return info_; }
  std::optional<std::string> stringValue(const std::string& key) const;
  std::optional<std::string> bundleIdentifier() const { return stringValue("CFBundleIdentifier"); }
  // Contents/MacOS/<CFBundleExecutable>, when the bundle names one.
  std::optional<std::filesystem::path> executablePath() const;

 private:
  Url url_;
  std::optional<std::map<std::string, std::string>> info_;
};

// Reads a property list file (XML or binary) whose top level is a dictionary; keeps the values
// that are strings. Nothing when the file cannot be read or parsed.
std::optional<std::map<std::string, std::string>> readPropertyListStrings(
    const std::filesystem::path& file);

enum class PropertyListFormat { xml, binary };

// Writes a dictionary of string values as a property list file; false when it cannot be written.
// Used by tools that build bundles and by tests.
bool writePropertyListStrings(const std::filesystem::path& file,
                              const std::map<std::string, std::string>& values,
                              PropertyListFormat format);

}  // namespace lumora
