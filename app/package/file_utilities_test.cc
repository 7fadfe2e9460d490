/*
 * Tests makeExecutable and installerWorkingDirectory. Execute bits are added to existing modes.
 * The working folder is <temporary>/LumoraWebInstaller-<euid> with mode 0700. A temporary folder
 * that others can rename in is refused with a reason and left empty. A predictable name already
 * taken is left unchanged while a fresh private folder beside it is used and reused on the next
 * run. Cases that need chown run only as root.
 */
#include "app/package/file_utilities.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/log/log_capture.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

TEST(FileUtilitiesTest, MakeExecutableAddsTheThreeExecuteBits) {
  testing::ScratchDir scratch;
  struct Case {
    mode_t before;
    mode_t after;
  } cases[] = {{0644, 0755}, {0700, 0711}, {0600, 0711}, {0755, 0755}};
  for (const auto& c : cases) {
    auto file = scratch / "tool";
    std::ofstream(file) << "x";
    ASSERT_EQ(chmod(file.c_str(), c.before), 0);
    ASSERT_TRUE(makeExecutable(file));
    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, c.after) << std::oct << c.before;
  }
  // A missing file fails at the stat that reads its current mode.
  EXPECT_FALSE(makeExecutable(scratch / "missing"));
}

TEST(FileUtilitiesTest, WorkingDirectoryLiesInTheTemporaryFolder) {
  testing::ScratchDir scratch;
  // Two calls in one process both succeed, and the test checks that the first returns the
  // predictable per-user name.
  auto folder = installerWorkingDirectory(scratch.path());
  auto again = installerWorkingDirectory(scratch.path());
  ASSERT_TRUE(folder);
  ASSERT_TRUE(again);
  EXPECT_EQ(*folder, scratch.path() / ("LumoraWebInstaller-" + std::to_string(::geteuid())));
  EXPECT_TRUE(std::filesystem::is_directory(*folder));
  struct stat status {};
  // lstat makes sure the folder itself, not a link target, is a directory at mode 0700.
  ASSERT_EQ(::lstat(folder->c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0700u);
}

// A temporary folder where another user could rename the working folder is refused with a
// reason; one with the sticky bit (like /tmp) is not.
TEST(FileUtilitiesTest, ATemporaryFolderOthersCanRenameInIsRefused) {
  namespace fs = std::filesystem;
  const struct {
    const char* name;
    mode_t mode;
    // The value -1 leaves the folder with the owner it was created with.
    uid_t owner;  // -1: this user
    bool usable;
  } cases[] = {
      {"private", 0700, static_cast<uid_t>(-1), true},
      {"shared with the sticky bit", 01777, static_cast<uid_t>(-1), true},
      {"shared without the sticky bit", 0777, static_cast<uid_t>(-1), false},
      {"writable by the group", 0770, static_cast<uid_t>(-1), false},
      {"another user's", 0755, 65534, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Handing a folder to another uid needs root, so that case is skipped for other users.
    if (c.owner != static_cast<uid_t>(-1) && ::geteuid() != 0) continue;
    testing::ScratchDir scratch;
    fs::path temporary = scratch / "tmp";
    fs::create_directory(temporary);
    ASSERT_EQ(::chmod(temporary.c_str(), c.mode), 0);
    if (c.owner != static_cast<uid_t>(-1)) {
      ASSERT_EQ(::chown(temporary.c_str(), c.owner, 0), 0);
    }

    auto folder = installerWorkingDirectory(temporary);

    // Acceptance is exactly the case's usable flag. The sticky bit makes a world-writable folder
    // acceptable, while group write alone does not.
    EXPECT_EQ(static_cast<bool>(folder), c.usable);
    if (!c.usable && !folder) {
      EXPECT_NE(folder.error().localizedDescription().find("other users can rename what lies in " +
                                                           temporary.string()),
                std::string::npos)
          << folder.error().localizedDescription();
      // A refused folder stays empty because the check runs before anything is created in it.
      EXPECT_TRUE(fs::is_empty(temporary)) << "something was made in it";
    }
  }
}

// A predictable name that somebody else took first is no dead end: it is left as it is, and a
// fresh private folder beside it is used.
TEST(FileUtilitiesTest, ASquattedWorkingFolderNameIsLeftAloneForAFreshFolder) {
  namespace fs = std::filesystem;
  // Each case occupies the predictable name in a different way before the call.
  const struct {
    const char* name;
    std::function<void(const fs::path& at, const fs::path& elsewhere)> squat;
  } cases[] = {
      {"another user's folder",
       [](const fs::path& at, const fs::path&) {
         fs::create_directory(at);
         ASSERT_EQ(::chown(at.c_str(), 65534, 65534), 0);
       }},
      {"a link to a folder of the attacker's",
       [](const fs::path& at, const fs::path& elsewhere) {
         // The name becomes a link to "elsewhere", which must still be empty afterwards.
         fs::create_directory_symlink(elsewhere, at);
       }},
      {"a file", [](const fs::path& at, const fs::path&) { std::ofstream(at) << "x"; }},
      {"an own folder others can write to",
       [](const fs::path& at, const fs::path&) {
         fs::create_directory(at);
         ::chmod(at.c_str(), 0777);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The chown in this case needs root, so it is skipped for other users.
    if (std::string(c.name) == "another user's folder" && ::geteuid() != 0) continue;
    testing::ScratchDir scratch;
    fs::create_directories(scratch / "elsewhere");
    const fs::path predictable =
        scratch.path() / ("LumoraWebInstaller-" + std::to_string(::geteuid()));
    c.squat(predictable, scratch / "elsewhere");
    struct stat before {};
    // The entry is stat'ed with lstat, so for the link case the link's own mode is recorded.
    ASSERT_EQ(::lstat(predictable.c_str(), &before), 0);
    LogCapture capture;

    auto folder = installerWorkingDirectory(scratch.path());

    ASSERT_TRUE(folder) << folder.error().localizedDescription();
    // The fresh folder sits beside the predictable name, owned by this user at mode 0700.
    EXPECT_NE(*folder, predictable);
    EXPECT_EQ(folder->parent_path(), scratch.path());
    struct stat status {};
    ASSERT_EQ(::lstat(folder->c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    EXPECT_EQ(status.st_uid, ::geteuid());
    EXPECT_EQ(status.st_mode & 07777, 0700u);
    struct stat after {};
    ASSERT_EQ(::lstat(predictable.c_str(), &after), 0);
    // The squatted entry keeps its mode: it was neither changed nor replaced.
    EXPECT_EQ(after.st_mode, before.st_mode) << "the squatted name was changed";
    EXPECT_TRUE(fs::is_empty(scratch / "elsewhere"));
    auto lines = capture.messages("Main");
    // The log must name the fresh folder that was used instead.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
      return line.find("Using " + folder->string() + " instead") != std::string::npos;
    }));
    // The next run uses the same one again (its cached package with it): runs do not pile up.
    auto again = installerWorkingDirectory(scratch.path());
    ASSERT_TRUE(again);
    // A later call finds the same fresh folder rather than making another.
    EXPECT_EQ(*again, *folder);
  }
}

}  // namespace
}  // namespace lumora
