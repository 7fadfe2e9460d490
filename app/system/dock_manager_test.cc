/*
 * Runs addBrowserToDock against real Dock preference files in a scratch folder, with the browser
 * bundle written in SetUp. The tests check the placement of the new tile in XML and binary files,
 * and the exact shape of that tile. They check that a missing, unreadable or rejected list, or a
 * browser already present, leaves the file byte for byte. They also check that no file appears
 * where there were no preferences, and that a missing bundle is the only error. Log lines are
 * captured per call and compared in full.
 */
#include "app/system/dock_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/browser_bundle_errors.h"
#include "platform/log/log_capture.h"
#include "platform/user_defaults/user_defaults.h"
#include "testing/bundle_fixture.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// A tile as the Dock writes it, with keys this code never reads. An empty identifier makes a
// tile without one (a folder or a file).
PropertyList tile(const std::string& identifier) {
  auto fileData = PropertyList::dictionary();
  fileData.setItem("_CFURLString", PropertyList::string("file:///Applications/" + identifier));
  // Type 15 and the extra keys differ from newTile's shape, so the comparisons show that existing
  // tiles are written back untouched.
  fileData.setItem("_CFURLStringType", PropertyList::integer(15));
  auto tileData = PropertyList::dictionary();
  tileData.setItem("file-data", std::move(fileData));
  tileData.setItem("file-label", PropertyList::string("label " + identifier));
  // Without this key, indexOfDockItem skips the tile, the way it skips a folder.
  if (!identifier.empty()) tileData.setItem("bundle-identifier", PropertyList::string(identifier));
  auto element = PropertyList::dictionary();
  element.setItem("GUID", PropertyList::integer(1000 + identifier.size()));
  element.setItem("tile-type", PropertyList::string("file-tile"));
  element.setItem("tile-data", std::move(tileData));
  return element;
}

// Comparing the XML forms lets tiles read from a binary file be checked against tiles built in
// memory.
std::string xml(const PropertyList& value) {
  return value.serialized(PropertyListFormat::xml);
}

class DockManagerTest : public ::testing::Test {
 protected:
  // The bundle's identifier matches "ORG.LUMORA.BROWSER" without regard to case, as the
  // already-present case below relies on.
  void SetUp() override { testing::writeBundle(app, testing::browserInfo("1.0.0")); }

  // The file the Dock suite resolves to under Locations::inside(scratch).
  fs::path dockFile() const { return scratch / "home/Library/Preferences/com.apple.dock.plist"; }

  // Writes the Dock preferences: the tiles under "persistent-apps" and two keys beside them.
  void writeDock(const std::optional<std::vector<PropertyList>>& tiles,
                 PropertyListFormat format) const {
    auto root = PropertyList::dictionary();
    // These keys sit beside the list so each test can check that writing keeps them.
    root.setItem("tilesize", PropertyList::integer(48));
    root.setItem("persistent-others", PropertyList::array({tile("")}));
    if (tiles) root.setItem("persistent-apps", PropertyList::array(*tiles));
    writeDockBytes(root.serialized(format));
  }
  // Raw bytes let a test write a file that is not a property list at all.
  void writeDockBytes(const std::string& bytes) const {
    fs::create_directories(dockFile().parent_path());
    std::ofstream(dockFile(), std::ios::binary) << bytes;
  }

  testing::ScratchDir scratch;
  fs::path app = scratch / "Applications/Lumora Browser.app";
  Url appURL = Url::fileURL(app, true);
};

struct PlacementCase {
  const char* name;
  std::vector<std::string> identifiers;
  // Both the slot the new tile must land in and the index logged for it.
  size_t expectedIndex;
};

TEST_F(DockManagerTest, TheTileGoesAfterTheFirstBrowserFoundInXMLAndBinaryPreferences) {
  // Safari is sought first, then Chrome, then Firefox. So Chrome at 0 and Safari at 3 give 3 + 1 =
  // 4, and Chrome at 0 with Firefox at 5 gives 1. With no browser the tile goes to the end, and an
  // empty list gives 0.
  const PlacementCase cases[] = {
      {"Safari at 3", {"com.a", "com.b", "com.c", "com.apple.Safari"}, 4},
      {"Safari at 3 before Chrome and Firefox",
       {"com.google.Chrome", "com.b", "org.mozilla.firefox", "com.apple.Safari", "com.e"},
       4},
      {"Chrome at 0 and Firefox at 5",
       {"com.google.Chrome", "com.b", "", "com.d", "com.e", "org.mozilla.firefox", "com.g"},
       1},
      {"Firefox alone", {"com.a", "com.b", "org.mozilla.firefox", "com.d"}, 3},
      {"identifiers in other case", {"com.a", "COM.APPLE.SAFARI", "com.c"}, 2},
      {"no browser: the end", {"com.a", "", "com.c"}, 3},
      {"empty list", {}, 0},
  };
  for (auto format : {PropertyListFormat::xml, PropertyListFormat::binary}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (format == PropertyListFormat::xml ? " xml" : " binary"));
      std::vector<PropertyList> tiles;
      for (const auto& identifier : c.identifiers) tiles.push_back(tile(identifier));
      writeDock(tiles, format);
      // Captured after writing, so only the lines of this one call are seen.
      LogCapture logs;

      ASSERT_TRUE(DockManager(Locations::inside(scratch.path())).addBrowserToDock(appURL));

      std::string bytes = testing::readFileContents(dockFile());
      // The file keeps the format it was written in.
      EXPECT_EQ(PropertyList::isBinary(bytes), format == PropertyListFormat::binary);
      auto root = PropertyList::parse(bytes);
      ASSERT_TRUE(root);
      auto written = root->item("persistent-apps")->elements();
      ASSERT_EQ(written->size(), tiles.size() + 1);
      // The expectation is the original tiles with newTile inserted. Its path is the bundle path
      // without the trailing slash of the directory URL.
      tiles.insert(tiles.begin() + static_cast<std::ptrdiff_t>(c.expectedIndex),
                   DockManager::newTile(app.string()));
      for (size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(xml((*written)[i]), xml(tiles[i])) << i;
      EXPECT_EQ(root->item("tilesize")->integerValue(), 48u);
      EXPECT_EQ(xml(*root->item("persistent-others")), xml(PropertyList::array({tile("")})));
      // "Found 0 docks" shows that no process with the Dock's identifier is found during the test.
      EXPECT_EQ(logs.messages("DockManager"),
                (std::vector<std::string>{
                    "Will add Browser in the dock at index " + std::to_string(c.expectedIndex),
                    "Found 0 docks to terminate"}));
    }
  }
}

TEST_F(DockManagerTest, TheNewTileHoldsOnlyThePlainPathOfTheBundle) {
  // Only the path and type 0 are written: no GUID, label or identifier.
  EXPECT_EQ(xml(DockManager::newTile("/Applications/Lumora Browser.app")),
            xml(*PropertyList::parse(R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>tile-data</key><dict><key>file-data</key><dict>
<key>_CFURLString</key><string>/Applications/Lumora Browser.app</string>
<key>_CFURLStringType</key><integer>0</integer>
</dict></dict></dict></plist>)")));
}

TEST_F(DockManagerTest, WithoutAListOrWithTheBrowserInItThePreferencesStayByteForByte) {
  auto notADictionary = tile("com.a");
  std::vector<PropertyList> withUpperCaseBrowser = {tile("com.a"), tile("ORG.LUMORA.BROWSER")};
  struct Case {
    const char* name;
    std::function<void(PropertyListFormat)> write;
    std::vector<std::string> logLines;
  };
  const std::vector<Case> cases = {
      {"no persistent-apps key",
       [&](auto format) { writeDock(std::nullopt, format); },
       {"Will add Browser in the dock at index 0", "Found 0 docks to terminate"}},
      {"an element that is not a dictionary",
       [&](auto format) {
         // Safari at 0 would give index 1. The logged 0 shows that the string element made the
         // whole list be rejected.
         writeDock(std::vector<PropertyList>{tile("com.apple.Safari"), PropertyList::string("x")},
                   format);
       },
       {"Will add Browser in the dock at index 0", "Found 0 docks to terminate"}},
      {"persistent-apps is not an array",
       [&](auto format) {
         auto root = PropertyList::dictionary();
         root.setItem("persistent-apps", tile("com.a"));
         writeDockBytes(root.serialized(format));
       },
       {"Will add Browser in the dock at index 0", "Found 0 docks to terminate"}},
      {"not a property list",
       [&](auto) { writeDockBytes("garbage"); },
       {"Will add Browser in the dock at index 0", "Found 0 docks to terminate"}},
      {"the browser in capital letters",
       [&](auto format) { writeDock(withUpperCaseBrowser, format); },
       {"Browser is already in the dock"}},
  };
  for (auto format : {PropertyListFormat::xml, PropertyListFormat::binary}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      c.write(format);
      std::string before = testing::readFileContents(dockFile());
      // The modification time shows that nothing was rewritten, even with identical bytes.
      auto modified = fs::last_write_time(dockFile());
      LogCapture logs;

      ASSERT_TRUE(DockManager(Locations::inside(scratch.path())).addBrowserToDock(appURL));

      EXPECT_EQ(testing::readFileContents(dockFile()), before);
      EXPECT_EQ(fs::last_write_time(dockFile()), modified);
      // A browser already present stops before any placement or Dock restart is logged; every
      // other case still logs both.
      EXPECT_EQ(logs.messages("DockManager"), c.logLines);
    }
  }
}

// With no preferences, the call succeeds and creates neither the file nor its folder.
TEST_F(DockManagerTest, WithoutPreferencesNoFileIsCreated) {
  ASSERT_TRUE(DockManager(Locations::inside(scratch.path())).addBrowserToDock(appURL));
  EXPECT_FALSE(fs::exists(dockFile()));
  EXPECT_FALSE(fs::exists(dockFile().parent_path()));
}

TEST_F(DockManagerTest, ABundleWithoutIdentifierChangesNothingAndNoBundleIsAnError) {
  writeDock(std::vector<PropertyList>{tile("com.a")}, PropertyListFormat::xml);
  std::string before = testing::readFileContents(dockFile());

  auto anonymous = scratch / "Anonymous.app";
  testing::writeBundle(anonymous, std::map<std::string, std::string>{{"CFBundleName", "A"}});
  LogCapture logs;
  // A bundle without identifier succeeds silently, without even a log line.
  EXPECT_TRUE(DockManager(Locations::inside(scratch.path()))
                  .addBrowserToDock(Url::fileURL(anonymous, true)));
  EXPECT_TRUE(logs.messages("DockManager").empty());

  auto missing = DockManager(Locations::inside(scratch.path()))
                     .addBrowserToDock(Url::fileURL(scratch / "Missing.app", true));
  ASSERT_FALSE(missing);
  auto error = missing.error().as<BrowserBundleErrors>();
  ASSERT_NE(error, nullptr);
  // Only a missing bundle is an error, and the preferences stay as they were.
  EXPECT_EQ(error->kind(), BrowserBundleErrors::Case::noBundle);
  EXPECT_EQ(testing::readFileContents(dockFile()), before);
}

}  // namespace
}  // namespace lumora
