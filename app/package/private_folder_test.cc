/*
 * Tests the private-folder helpers on real folders in a scratch directory: a table of prepared
 * states each checked for use or refusal, a root-only case for a folder owned by someone else, and
 * a thread that waits on the folder lock while the test holds it through its own descriptor.
 */
#include "app/package/private_folder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/log/log_capture.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// Keeps the permission and special bits and drops the file-type bits, so the result compares with
// 0700; a failed lstat leaves zero.
mode_t modeOf(const fs::path& path) {
  struct stat status {};
  ::lstat(path.c_str(), &status);
  return status.st_mode & 07777;
}

TEST(PrivateFolderTest, OnlyARealFolderOfThisUserThatOthersCannotWriteIsUsed) {
  testing::ScratchDir scratch;
  fs::create_directories(scratch / "mine");
  ::chmod((scratch / "mine").c_str(), 0755);
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    bool usable;
  } cases[] = {
      {"missing, with a missing parent", [](const fs::path&) {}, true},
      {"own, readable by others",
       [](const fs::path& at) {
         fs::create_directories(at);
         ::chmod(at.c_str(), 0755);
       },
       true},
      {"own, writable by others",
       [](const fs::path& at) {
         fs::create_directories(at);
         ::chmod(at.c_str(), 0777);
       },
       false},
      {"own, writable by the group",
       [](const fs::path& at) {
         fs::create_directories(at);
         ::chmod(at.c_str(), 0770);
       },
       false},
      {"link to an own folder",
       [&](const fs::path& at) {
         fs::create_directories(at.parent_path());
         fs::create_directory_symlink(scratch / "mine", at);
       },
       false},
      {"file",
       [](const fs::path& at) {
         fs::create_directories(at.parent_path());
         std::ofstream(at) << "x";
       },
       false},
  };
  int index = 0;
  for (const auto& c : cases) {
    // A numbered parent per case keeps the cases apart; that parent does not exist yet, so the
    // first case also covers a missing parent.
    fs::path folder = scratch / std::to_string(index++) / "LumoraWebInstaller-1";
    c.make(folder);
    auto made = makePrivateFolder(folder);
    EXPECT_EQ(made.has_value(), c.usable) << c.name;
    if (made) {
      EXPECT_TRUE(fs::is_directory(folder)) << c.name;
      EXPECT_EQ(modeOf(folder), 0700u) << c.name;
    } else {
      // A refusal always comes as EACCES with a message that names the folder.
      EXPECT_EQ(made.error().portable().code, EACCES) << c.name;
      EXPECT_NE(made.error().localizedDescription().find(folder.string()), std::string::npos);
    }
  }
  // The folder behind the link was left as it was.
  EXPECT_EQ(modeOf(scratch / "mine"), 0755u);
}

TEST(PrivateFolderTest, AFolderOfAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "handing a folder to another user needs root";
  testing::ScratchDir scratch;
  fs::path folder = scratch / "theirs";
  fs::create_directories(folder);
  ::chmod(folder.c_str(), 0700);
  // Hands the folder to a different user and group, which only root may do, hence the skip above.
  ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
  auto made = makePrivateFolder(folder);
  ASSERT_FALSE(made);
  EXPECT_NE(made.error().localizedDescription().find("belongs to another user"), std::string::npos);
}

// Another installer holds the folder: this one says so and waits until it has gone.
TEST(PrivateFolderTest, ASecondHolderWaitsForTheFirst) {
  testing::ScratchDir scratch;
  ASSERT_TRUE(makePrivateFolder(scratch / "work"));
  // Stands in for another installer: this is a separate open file description, so its flock
  // conflicts with holdFolderLock's descriptor even within one process.
  int other = ::open((scratch / "work/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);

  LogCapture logs;
  std::atomic<bool> held{false};
  std::thread second([&] {
    EXPECT_TRUE(holdFolderLock(scratch / "work"));
    held = true;
  });
  // Once this line is logged the thread has found the lock taken, so held must still be false when
  // checked next.
  ASSERT_TRUE(logs.waitFor("Main", "Another installer is using " + (scratch / "work").string() +
                                       "; waiting for it to finish"));
  EXPECT_FALSE(held.load());
  ::close(other);
  second.join();
  EXPECT_TRUE(held.load());
  EXPECT_TRUE(logs.contains("Main", LogLevel::info, "The other installer has finished; going on"));
  // Held for the rest of the process: another holder would now wait.
  int third = ::open((scratch / "work/.lock").c_str(), O_RDWR | O_CLOEXEC);
  // A fresh descriptor cannot take the lock without blocking, so the lock outlived the call that
  // took it.
  EXPECT_NE(::flock(third, LOCK_EX | LOCK_NB), 0);
  ::close(third);
  // Asked again in this process, it returns at once instead of waiting on its own lock.
  EXPECT_TRUE(holdFolderLock(scratch / "work"));
}

}  // namespace
}  // namespace lumora
