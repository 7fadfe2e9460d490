#include "app/package/file_utilities.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <fstream>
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
  EXPECT_FALSE(makeExecutable(scratch / "missing"));
}

TEST(FileUtilitiesTest, WorkingDirectoryLiesInTheTemporaryFolder) {
  testing::ScratchDir scratch;
  auto folder = installerWorkingDirectory(scratch.path());
  auto again = installerWorkingDirectory(scratch.path());
  ASSERT_TRUE(folder);
  ASSERT_TRUE(again);
  EXPECT_EQ(*folder, scratch.path() / ("LumoraWebInstaller-" + std::to_string(::geteuid())));
  EXPECT_TRUE(std::filesystem::is_directory(*folder));
  struct stat status {};
  ASSERT_EQ(::lstat(folder->c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0700u);
}

}  // namespace
}  // namespace lumora
