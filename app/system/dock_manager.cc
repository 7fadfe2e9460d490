/*
 * Puts a tile for the installed browser into the Dock's persistent application list, then ends
 * each running Dock process. addBrowserToDock gets the bundle identifier and stops if that
 * identifier already has a tile. Otherwise it picks the slot after Safari, Chrome or Firefox
 * (checked in that order), or else the end of the list, then reads the list again, inserts the
 * tile and writes it back. Writing replaces only the "persistent-apps" key of the suite.
 */
#include "app/system/dock_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/bundle_validation.h"
#include "platform/log/logger.h"
#include "platform/queue/main_queue.h"
#include "platform/running_applications/running_applications.h"
#include "platform/user_defaults/user_defaults.h"

namespace lumora {
namespace {

constexpr const char* kDockSuite = "com.apple.dock";
constexpr const char* kPersistentApps = "persistent-apps";
// The order is a preference, not a position: a Safari tile anywhere wins over a Chrome tile that
// comes before it.
constexpr const char* kBrowsersToFollow[] = {"com.apple.Safari", "com.google.Chrome",
                                             "org.mozilla.firefox"};

const Logger& log() {
  static const auto* logger = new Logger("DockManager");
  return *logger;
}

std::string lowercased(std::string text) {
  // Works byte by byte, so "COM.APPLE.SAFARI" becomes "com.apple.safari"; the unsigned char cast
  // keeps std::tolower defined for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return text;
}

void restartDock() {
  auto docks = runningApplications(kDockSuite);
  log().info("Found {} docks to terminate", docks.size());
  for (const auto& dock : docks) {
    // Termination is queued on the main queue, so this returns before any Dock has ended.
    mainQueue()->async([pid = dock.pid] { terminateProcess(pid); });
  }
}

}  // namespace

void DockManager::writePersistentApps(std::vector<PropertyList> list) const {
  auto suite = UserDefaults::open(kDockSuite, locations_);
  if (!suite) return;
  suite->setObject(PropertyList::array(std::move(list)), kPersistentApps);
  // A failed write is only logged; addBrowserToDock still reports success.
  if (auto written = suite->synchronize(); !written) {
    log().error("Couldn't write the Dock preferences {}", written.error().localizedDescription());
  }
}

std::optional<std::vector<PropertyList>> DockManager::readPersistentApps() const {
  auto suite = UserDefaults::open(kDockSuite, locations_);
  if (!suite) return std::nullopt;
  auto list = suite->arrayForKey(kPersistentApps);
  if (!list) return std::nullopt;
  for (const auto& element : *list) {
    // One element that is not a dictionary rejects the whole list, so a later write cannot drop
    // tiles this code cannot read. An empty array is still a list.
    if (element.type() != PropertyList::Type::dictionary) return std::nullopt;
  }
  return list;
}

std::optional<size_t> DockManager::indexOfDockItem(const std::vector<PropertyList>& list,
                                                   const std::string& bundleIdentifier) {
  const std::string wanted = lowercased(bundleIdentifier);
  for (size_t i = 0; i < list.size(); ++i) {
    auto tileData = list[i].item("tile-data");
    // Tiles without a string bundle-identifier, such as folders and files, are skipped; the first
    // match wins.
    if (!tileData || tileData->type() != PropertyList::Type::dictionary) continue;
    auto identifier = tileData->item("bundle-identifier");
    auto text = identifier ? identifier->stringValue() : std::nullopt;
    if (text && lowercased(*text) == wanted) return i;
  }
  return std::nullopt;
}

std::optional<size_t> DockManager::findPlacementIndex() const {
  for (const char* browser : kBrowsersToFollow) {
    // The list is read once per browser, so up to three times.
    auto list = readPersistentApps();
    if (!list) continue;
    if (auto index = indexOfDockItem(*list, browser)) return index;
  }
  return std::nullopt;
}

PropertyList DockManager::newTile(const std::string& path) {
  auto fileData = PropertyList::dictionary();
  fileData.setItem("_CFURLString", PropertyList::string(path));
  fileData.setItem("_CFURLStringType", PropertyList::integer(0));
  auto tileData = PropertyList::dictionary();
  tileData.setItem("file-data", std::move(fileData));
  auto tile = PropertyList::dictionary();
  tile.setItem("tile-data", std::move(tileData));
  return tile;
}

Result<void> DockManager::addBrowserToDock(const Url& appFileURL) {
  auto identifier = browserBundleIdentifier(appFileURL);
  if (!identifier) return std::unexpected(identifier.error());
  // A bundle without an identifier counts as success, with no log line and no write.
  if (!*identifier) return {};

  auto list = readPersistentApps();
  if (list && indexOfDockItem(*list, **identifier)) {
    log().info("Browser is already in the dock");
    return {};
  }
  size_t target;
  if (auto placement = findPlacementIndex()) {
    // Safari at 3 gives 4. With no browser, a list of 3 tiles gives 3, and no readable list gives
    // 0, which is logged even though nothing is written.
    target = *placement + 1;
  } else {
    target = list ? list->size() : 0;
  }
  log().info("Will add Browser in the dock at index {}", target);

  // Without a list there is nothing to add the tile to; writing an empty value back would
  // erase the user's tiles, so the preferences stay as they are.
  if (auto current = readPersistentApps()) {
    // The target is clamped to the size of this fresh read, because this list may be shorter than
    // the one the target came from.
    current->insert(
        current->begin() + static_cast<std::ptrdiff_t>(std::min(target, current->size())),
        newTile(appFileURL.itemPath().string()));
    writePersistentApps(std::move(*current));
  }
  // Reached whether or not a tile was written.
  restartDock();
  return {};
}

}  // namespace lumora
