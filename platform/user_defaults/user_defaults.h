#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/environment/locations.h"
#include "platform/error/error.h"
#include "platform/user_defaults/property_list.h"

namespace lumora {

// A user-defaults suite: the property list ~/Library/Preferences/<suite>.plist (XML or binary),
// read when the suite is opened. Changes stay in memory until synchronize() writes the whole
// dictionary back atomically, in the format the file had (binary for a new file), so every key
// this code does not touch is kept as it was.
class UserDefaults {
 public:
  // A missing file is an empty suite. Fails for a name that cannot be a file name, and for a
  // file that is not a readable dictionary: writing to it would lose what it holds.
  static Result<UserDefaults> open(const std::string& suiteName, const Locations& locations);

  // The user's preferences folder: home + "Library/Preferences".
  static std::filesystem::path preferencesFolder(const Locations& locations);

  const std::filesystem::path& file() const { return file_; }
  // The array stored under the key; nothing when there is none or the value is not an array.
  std::optional<std::vector<PropertyList>> arrayForKey(const std::string& key) const;
  void setObject(PropertyList value, const std::string& key);
  // Writes the suite when it was changed since it was opened (or last written).
  Result<void> synchronize();

 private:
  UserDefaults(std::filesystem::path file, PropertyList root, PropertyListFormat format)
      : file_(std::move(file)), root_(std::move(root)), format_(format) {}

  std::filesystem::path file_;
  PropertyList root_;
  PropertyListFormat format_;
  bool changed_ = false;
};

}  // namespace lumora
