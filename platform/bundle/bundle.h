#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/url/url.h"

namespace lumora {

// An application bundle on disk: a folder whose Contents/Info.plist (XML or binary) describes
// it. Read once when opened. The desktop's own applications are desktop entry files; they open
// as bundles without an info dictionary, so that asking any application for its identifier
// gives an answer. What lies in a bundle is untrusted: no link is followed at Contents or
// Info.plist, and the property list is read only as a regular file of bounded size and nesting.
// (Callers that need the bundle itself to be no link check that themselves.)
class Bundle {
 public:
  // Nothing when neither a folder nor a desktop entry file exists at the URL.
  static std::optional<Bundle> open(const Url& url);

  const Url& url() const { return url_; }
  // The info dictionary's string values; nothing when Contents/Info.plist is missing, is not a
  // readable dictionary, or is no regular file within the limits below.
  const std::optional<std::map<std::string, std::string>>& infoDictionary() const { return info_; }
  std::optional<std::string> stringValue(const std::string& key) const;
  std::optional<std::string> bundleIdentifier() const { return stringValue("CFBundleIdentifier"); }
  // Contents/MacOS/<CFBundleExecutable>, when the bundle names one that is a plain file name.
  std::optional<std::filesystem::path> executablePath() const;

 private:
  Url url_;
  std::optional<std::map<std::string, std::string>> info_;
};

// Property lists the installer reads (bundles', the user's preferences) are small and shallow;
// anything larger or deeper is refused before the parser sees it.
inline constexpr size_t kMaximumPropertyListSize = 1024 * 1024;
inline constexpr size_t kMaximumPropertyListDepth = 32;

// Whether the parser may be given these bytes: not empty, within the limits above, and XML
// without a NUL character (the parser would hand it on inside a string and then abort). Every
// reader of property lists asks this first.
bool isSafePropertyListInput(std::string_view bytes);

// A property list (XML or binary) whose top level is a dictionary: the values that are strings.
// Nothing when it does not parse or exceeds the limits above.
std::optional<std::map<std::string, std::string>> parsePropertyListStrings(std::string_view bytes);

// Reads a property list file as parsePropertyListStrings does; nothing when the file is not a
// regular file (a link at the last component is not followed) or cannot be read.
std::optional<std::map<std::string, std::string>> readPropertyListStrings(
    const std::filesystem::path& file);

enum class PropertyListFormat { xml, binary };

// Writes a dictionary of string values as a property list file; false when it cannot be written.
// Used by tools that build bundles and by tests.
bool writePropertyListStrings(const std::filesystem::path& file,
                              const std::map<std::string, std::string>& values,
                              PropertyListFormat format);

}  // namespace lumora
