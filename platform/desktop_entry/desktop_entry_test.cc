/*
 * Tests the desktop entry helpers by writing real files into a scratch folder and reading them
 * back. Checks that program paths survive quoting, saving and splitting, that the keys land in one
 * group in order, and how file names and unsplittable Exec lines are handled.
 */
#include "platform/desktop_entry/desktop_entry.h"

#include <gtest/gtest.h>

#include "platform/desktop_entry/desktop_entry_doubles.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

TEST(DesktopEntryTest, ProgramPathsSurviveTheFileAndTheExecLine) {
  testing::ScratchDir scratch;
  // Each path holds characters that some layer treats specially: spaces, quotes, backslashes,
  // shell expansions, field codes and a line break.
  const char* paths[] = {
      "/Applications/Lumora Browser.app/Contents/MacOS/Lumora Browser",
      "/tmp/a \"quoted\" name/run",
      "/tmp/back\\slash/run",
      "/tmp/$HOME `id` 100%/run",
      "/tmp/%u %f/run",
      "/tmp/new\nline/run",
  };
  for (const char* path : paths) {
    auto file = scratch / "applications/entry.desktop";
    ASSERT_TRUE(writeDesktopEntry(
        file, {{"Type", "Application"}, {"Exec", desktopExecArgument(path) + " %u"}}));
    // The trailing %u is a separate argument, so only the quoted path has to come back.
    EXPECT_EQ(desktopExecProgram(testing::readDesktopExec(file)), path)
        << testing::readDesktopExec(file);
  }
}

TEST(DesktopEntryTest, TheEntryIsOneGroupWithTheKeysInOrder) {
  testing::ScratchDir scratch;
  auto file = scratch / "a/b/entry.desktop";
  ASSERT_TRUE(writeDesktopEntry(file, {{"Type", "Application"}, {"Name", "Lumora Browser"}}));
  EXPECT_EQ(testing::readFileContents(file),
            "[Desktop Entry]\nType=Application\nName=Lumora Browser\n");
}

TEST(DesktopEntryTest, FileNamesKeepOnlySafeCharacters) {
  EXPECT_EQ(desktopFileName("org.lumora.browser"), "org.lumora.browser.desktop");
  EXPECT_EQ(desktopFileName("Lumora Browser/../x"), "Lumora-Browser-..-x.desktop");
}

TEST(DesktopEntryTest, AnExecLineThatCannotBeSplitHasNoProgram) {
  EXPECT_FALSE(desktopExecProgram("\"unterminated"));
  EXPECT_FALSE(desktopExecProgram(""));
}

}  // namespace
}  // namespace lumora
