/*
 * Runs runOsascript against a scratch directory that holds both the config home and an app bundle.
 * The first test reads the written desktop entry back through GLib and checks that it launches the
 * bundle's executable. It also checks that a second run still leaves a single file. The second
 * test feeds malformed argument lists and a path to a missing bundle, and expects each to fail
 * without an autostart directory being created.
 */
#include "platform/osascript/osascript.h"

#include <glib.h>
#include <gtest/gtest.h>

#include "platform/desktop_entry/desktop_entry.h"
#include "platform/osascript/autostart_entry.h"
#include "testing/bundle_fixture.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

const std::string kStandardScript =
    R"(tell application "System Events" to make login item at end with properties {name: "Lumora Browser",path:"/Applications/Lumora Browser.app", hidden:false})";

// Gives every key of the "Desktop Entry" group as a map. A file that fails to load gives an empty
// map, so the checks on it then fail on empty values instead of crashing. A key whose string
// cannot be read maps to "".
std::map<std::string, std::string> desktopEntry(const fs::path& file) {
  std::map<std::string, std::string> keys;
  GKeyFile* keyFile = g_key_file_new();
  if (g_key_file_load_from_file(keyFile, file.c_str(), G_KEY_FILE_NONE, nullptr)) {
    gchar** names = g_key_file_get_keys(keyFile, "Desktop Entry", nullptr, nullptr);
    for (gchar** key = names; key && *key; ++key) {
      gchar* value = g_key_file_get_string(keyFile, "Desktop Entry", *key, nullptr);
      keys[*key] = value ? value : "";
      g_free(value);
    }
    g_strfreev(names);
  }
  g_key_file_free(keyFile);
  return keys;
}

class OsascriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The bundle goes under root/Applications, and the expected Exec path shows that the script's
    // /Applications path is resolved inside the scratch directory.
    locations.configHome = scratch / "config";
    testing::writeBundle(scratch / "root/Applications/Lumora Browser.app",
                         testing::browserInfo("1.0.0"));
  }

  fs::path entryFile() const { return scratch / "config/autostart/org.lumora.browser.desktop"; }

  testing::ScratchDir scratch;
  // scratch is declared before locations, so it is built first and its path exists when this
  // initializer runs.
  Locations locations = Locations::inside(scratch.path());
};

TEST_F(OsascriptTest, TheLoginItemCommandMakesAnAutostartEntryThatRunsTheBundle) {
  auto run = runOsascript({"-e", kStandardScript}, locations);
  EXPECT_EQ(run.status, 0) << run.standardError;
  EXPECT_EQ(run.standardError, "");

  auto entry = desktopEntry(entryFile());
  EXPECT_EQ(entry["Type"], "Application");
  EXPECT_EQ(entry["Name"], "Lumora Browser");
  EXPECT_EQ(
      desktopExecProgram(entry["Exec"]),
      (scratch / "root/Applications/Lumora Browser.app/Contents/MacOS/Lumora Browser").string());
  EXPECT_EQ(entry["X-GNOME-Autostart-enabled"], "true");

  // Asking again replaces the entry rather than adding a second one.
  EXPECT_EQ(runOsascript({"-e", kStandardScript}, locations).status, 0);
  // Exactly one file in the autostart directory shows that the second run replaced the entry
  // instead of adding a new one.
  EXPECT_EQ(
      std::distance(fs::directory_iterator(entryFile().parent_path()), fs::directory_iterator()),
      1);
}

TEST_F(OsascriptTest, AnythingElseFailsWithAMessageAndWritesNothing) {
  // Each list fails in a different way: no arguments, "-e" without a script, a script that is not
  // the login-item command, a second -e pair, and a bare file argument. The last list is a
  // well-formed command whose bundle does not exist.
  const std::vector<std::vector<std::string>> runs = {
      {},
      {"-e"},
      {"-e", R"(do shell script "id")"},
      {"-e", kStandardScript, "-e", "beep"},
      {"/tmp/script.scpt"},
      {"-e",
       R"(tell application "System Events" to make login item at end with properties {name: "Lumora Browser",path:"/Applications/Missing.app", hidden:false})"},
  };
  for (const auto& arguments : runs) {
    auto run = runOsascript(arguments, locations);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.standardError.starts_with("osascript: ")) << run.standardError;
  }
  // This holds even for the missing bundle, which parses: its failure comes before anything is
  // written.
  EXPECT_FALSE(fs::exists(scratch / "config/autostart"));
}

}  // namespace
}  // namespace lumora
