#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/system/system_integration.h"
#include "platform/user_defaults/property_list.h"

namespace lumora {

// Adds the installed browser to the Dock: a tile in the Dock's persistent application list
// (user defaults suite "com.apple.dock", key "persistent-apps"), placed after the first other
// browser found, then the running Dock is asked to quit so that it starts again with the list.
class DockManager final : public DockSetter {
 public:
  // Fails only when no bundle can be opened at the URL. A bundle without identifier, a browser
  // already in the list, or no readable list leave the preferences untouched.
  Result<void> addBrowserToDock(const Url& appFileURL) override;

  // The tile list, accepted only when every element is a dictionary.
  static std::optional<std::vector<PropertyList>> readPersistentApps();
  // The first tile of the application, identifiers compared without regard to case.
  static std::optional<size_t> indexOfDockItem(const std::vector<PropertyList>& list,
                                               const std::string& bundleIdentifier);
  // The tile of Safari, else Chrome, else Firefox.
  static std::optional<size_t> findPlacementIndex();
  // The new tile: {"tile-data": {"file-data": {"_CFURLString": path, "_CFURLStringType": 0}}}.
  static PropertyList newTile(const std::string& path);
};

}  // namespace lumora
