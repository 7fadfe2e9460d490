#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/system/system_integration.h"
#include "platform/environment/locations.h"
#include "platform/user_defaults/property_list.h"

namespace lumora {

// Adds the installed browser to the Dock: a tile in the Dock's persistent application list
// (user defaults suite "com.apple.dock", key "persistent-apps"), placed after the first other
// browser found, then the running Dock is asked to quit so that it starts again with the list.
class DockManager final : public DockSetter {
 public:
  // The Dock's preferences are the user's of `locations`.
  explicit DockManager(Locations locations) : locations_(std::move(locations)) {}

  // Fails only when no bundle can be opened at the URL. A bundle without identifier, a browser
  // already in the list, or no readable list leave the preferences untouched.
  Result<void> addBrowserToDock(const Url& appFileURL) override;

  // The tile list, accepted only when every element is a dictionary.
  std::optional<std::vector<PropertyList>> readPersistentApps() const;
  // The first tile of the application, identifiers compared without regard to case.
  static std::optional<size_t> indexOfDockItem(const std::vector<PropertyList>& list,
                                               const std::string& bundleIdentifier);
  // The tile of Safari, else Chrome, else Firefox.
  std::optional<size_t> findPlacementIndex() const;
  // The new tile: {"tile-data": {"file-data": {"_CFURLString": path, "_CFURLStringType": 0}}}.
  static PropertyList newTile(const std::string& path);

 private:
  void writePersistentApps(std::vector<PropertyList> list) const;

  const Locations locations_;
};

}  // namespace lumora
