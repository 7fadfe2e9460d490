/*
 * Checks makeRootOwnedFolder against trees prepared fresh for each case. Missing folders must be
 * created, owned by root with mode 0755, and a root-owned link whose real path is root's is
 * accepted. A folder another user owns, one the group may write, a link another user owns, a link
 * into another user's folder, and a file in place of a folder are each refused with the expected
 * message. A second test checks that a relative root is refused and that a folder leaving the root
 * through ".." is refused before anything is made.
 */
#include "platform/service_management/root_owned_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
// A uid other than root, handed to chown and lchown to give an entry another owner.
constexpr uid_t kOtherUser = 65534;

// Runs as root, as the agent does.
TEST(RootOwnedFolderTest, MakesWhatIsMissingAndRefusesAFolderSomeoneElseCanChange) {
  testing::ScratchDir scratch;
  // An empty reason means success is expected, and the folder's final owner and mode are then
  // checked.
  struct Case {
    const char* name;
    std::function<void(const fs::path& root)> prepare;
    std::string folder;  // under the root
    const char* reason;  // empty when the folder is accepted
  } cases[] = {
      {"nothing there yet", [](const fs::path&) {}, "Library/PrivilegedHelperTools", ""},
      {"a link root made to a folder of root's",
       [](const fs::path& root) {
         fs::create_directories(root / "run");
         fs::create_directories(root / "var");
         // The test runs as root, so the link var/run is root's; checkOne accepts the link itself
         // and the walk along the real path checks root/run.
         fs::create_directory_symlink(root / "run", root / "var/run");
       },
       "var/run", ""},
      {"a folder another user owns",
       [](const fs::path& root) {
         fs::create_directories(root / "Library");
         ASSERT_EQ(::chown((root / "Library").c_str(), kOtherUser, kOtherUser), 0);
       },
       "Library/PrivilegedHelperTools", "is not owned by root"},
      {"a folder the group may write",
       [](const fs::path& root) {
         fs::create_directories(root / "Library");
         ::chmod((root / "Library").c_str(), 0775);
       },
       "Library/LaunchDaemons", "is writable by group or others"},
      {"a link another user owns",
       [](const fs::path& root) {
         fs::create_directories(root / "run");
         fs::create_directories(root / "var");
         fs::create_directory_symlink(root / "run", root / "var/run");
         // lchown changes the link, not its target, so the lstat in checkOne sees the other owner
         // on the link itself.
         ASSERT_EQ(::lchown((root / "var/run").c_str(), kOtherUser, kOtherUser), 0);
       },
       "var/run", "is a link not owned by root"},
      {"a link of root's to a folder another user owns",
       [](const fs::path& root) {
         fs::create_directories(root / "users/run");
         // The link var/run is root's, so the walk along the written path passes; the refusal
         // comes from the walk along the canonical path, which goes through users.
         ASSERT_EQ(::chown((root / "users").c_str(), kOtherUser, kOtherUser), 0);
         fs::create_directories(root / "var");
         fs::create_directory_symlink(root / "users/run", root / "var/run");
       },
       "var/run", "is not owned by root"},
      {"a file where a folder belongs",
       [](const fs::path& root) {
         fs::create_directories(root);
         // mkdir fails with EEXIST on this file, so the walk goes on to lstat, which finds no
         // folder.
         std::ofstream(root / "Library");
       },
       "Library/LaunchDaemons", "is not a folder"},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own root, so a tree prepared for one case cannot change another.
    fs::path root = scratch / ("case-" + std::to_string(++number)) / "root";
    c.prepare(root);
    auto made = makeRootOwnedFolder(root / c.folder, root);
    if (std::string(c.reason).empty()) {
      ASSERT_TRUE(made) << made.error().localizedDescription();
      struct stat st;
      ASSERT_EQ(::stat((root / c.folder).c_str(), &st), 0);
      EXPECT_EQ(st.st_uid, 0u);
      // Masking with 07777 drops the file type bits, leaving only permissions and the setuid,
      // setgid and sticky bits to compare with 0755.
      EXPECT_EQ(st.st_mode & 07777, 0755u);
    } else {
      ASSERT_FALSE(made);
      EXPECT_NE(made.error().localizedDescription().find(c.reason), std::string::npos)
          << made.error().localizedDescription();
    }
  }
}

TEST(RootOwnedFolderTest, TheRootMustBeAbsoluteAndHoldTheFolder) {
  testing::ScratchDir scratch;
  auto relative = makeRootOwnedFolder("root/Library", "root");
  ASSERT_FALSE(relative);
  EXPECT_EQ(relative.error().localizedDescription(),
            "The system root root is not an absolute path");
  // This normalizes to scratch/elsewhere; its path relative to the root starts with "..", so it is
  // refused.
  auto outside = makeRootOwnedFolder(scratch / "root/../elsewhere", scratch / "root");
  ASSERT_FALSE(outside);
  EXPECT_NE(outside.error().localizedDescription().find("does not lie under the system root"),
            std::string::npos);
  // The root check runs before checkChain, so the refused folder was never created.
  EXPECT_FALSE(fs::exists(scratch / "elsewhere"));
}

}  // namespace
}  // namespace lumora
