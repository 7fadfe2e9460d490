/*
 * Checks the exact login-item script, the escaping of hostile names and paths, and that osascript
 * gets exactly one call between the two log lines. Two tests run the real process runner and check
 * what reaches disk.
 */
#include "app/system/open_at_startup_manager.h"

#include <gtest/gtest.h>

#include "app/shared/shared_doubles.h"
#include "app/shared/system_process_runner.h"
#include "platform/desktop_entry/desktop_entry.h"
#include "platform/desktop_entry/desktop_entry_doubles.h"
#include "platform/environment/locations.h"
#include "platform/log/log_capture.h"
#include "testing/bundle_fixture.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// The exact text, down to the spacing around the commas.
TEST(OpenAtStartupManagerTest, TheScriptForTheStandardPathIsExactlyTheCommand) {
  EXPECT_EQ(
      loginItemScript("Lumora Browser", "/Applications/Lumora Browser.app"),
      R"(tell application "System Events" to make login item at end with properties {name: "Lumora Browser",path:"/Applications/Lumora Browser.app", hidden:false})");
}

// The path tries to close its literal and add a do shell script command. Every quote and backslash
// in it gets a backslash first, so all of it stays one string.
TEST(OpenAtStartupManagerTest, QuotesAndBackslashesCannotEndTheStringLiterals) {
  EXPECT_EQ(
      loginItemScript(R"(A "B")", R"(/tmp/x\", hidden:false} & (do shell script "id") & {"y.app)"),
      R"(tell application "System Events" to make login item at end with properties {name: "A \"B\"",path:"/tmp/x\\\", hidden:false} & (do shell script \"id\") & {\"y.app", hidden:false})");
}

TEST(OpenAtStartupManagerTest, RunsOsascriptWithTheScriptBetweenItsTwoLogLines) {
  LogCapture logs;
  auto runner = std::make_shared<testing::RecordingProcessRunner>();
  // The recording runner only records the call; nothing runs.
  OpenAtStartupManager(runner).addLoginItem(Url::fileURL("/Applications/Lumora Browser.app", true));
  auto calls = runner->calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].launchPath, "/usr/bin/osascript");
  EXPECT_EQ(calls[0].arguments,
            (std::vector<std::string>{
                "-e", loginItemScript("Lumora Browser", "/Applications/Lumora Browser.app")}));
  EXPECT_EQ(logs.messages("OpenAtStartup"),
            (std::vector<std::string>{"Adding app to open at startup",
                                      "Finished adding app to open at startup"}));
}

// The whole road through the real process runner: the script reaches the osascript stand-in,
// which turns it into an autostart entry that starts the bundle's executable, even from a path
// that holds a quote and a backslash.
TEST(OpenAtStartupManagerTest, TheLoginItemBecomesAnAutostartEntryForAnyPath) {
  testing::ScratchDir scratch;
  auto locations = Locations::inside(scratch.path());
  locations.configHome = scratch / "config";
  auto runner = std::make_shared<SystemProcessRunner>(
      locations, std::make_shared<SystemWorkspace>(locations.systemRoot));
  auto entry = scratch / "config/autostart/org.lumora.browser.desktop";
  // The second folder holds a quote, a backslash and a "$", testing the escaping across the whole
  // path.
  for (const std::string folder : {"plain", R"(a "quoted\" $folder)"}) {
    auto bundle = scratch / folder / "Lumora Browser.app";
    testing::writeBundle(bundle, testing::browserInfo("1.0.0"));
    LogCapture logs;
    OpenAtStartupManager(runner).addLoginItem(Url::fileURL(bundle, true));
    // The autostart entry must start the bundle's executable, not the bundle folder.
    EXPECT_EQ(testing::desktopExecProgramOf(entry),
              (bundle / "Contents/MacOS/Lumora Browser").string())
        << folder;
    EXPECT_TRUE(logs.contains("Main", LogLevel::info,
                              "Finished process at /usr/bin/osascript with exit code: 0"));
  }
}

// A bundle that does not exist makes osascript exit with 1. The manager still logs its closing
// line, and no autostart folder appears.
TEST(OpenAtStartupManagerTest, AFailingScriptIsDropped) {
  testing::ScratchDir scratch;
  auto locations = Locations::inside(scratch.path());
  locations.configHome = scratch / "config";
  LogCapture logs;
  OpenAtStartupManager(std::make_shared<SystemProcessRunner>(
                           locations, std::make_shared<SystemWorkspace>(locations.systemRoot)))
      .addLoginItem(Url::fileURL(scratch / "Missing.app", true));
  EXPECT_TRUE(logs.contains("Main", LogLevel::info,
                            "Finished process at /usr/bin/osascript with exit code: 1"));
  EXPECT_EQ(logs.messages("OpenAtStartup").back(), "Finished adding app to open at startup");
  EXPECT_FALSE(fs::exists(scratch / "config/autostart"));
}

}  // namespace
}  // namespace lumora
