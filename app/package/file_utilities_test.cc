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
    ASSERT_TRUE(makeExecutable(Url::fileURL(file)));
    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, c.after) << std::oct << c.before;
  }
  EXPECT_FALSE(makeExecutable(Url::fileURL(scratch / "missing")));
}

TEST(FileUtilitiesTest, AppendingASegmentIgnoresATrailingSlash) {
  auto withSlash = appendingPathSegment(*Url::parse("file:///tmp/out/"), "package");
  auto without = appendingPathSegment(*Url::parse("file:///tmp/out"), "package");
  EXPECT_EQ(withSlash, without);
  EXPECT_EQ(withSlash.lastPathComponent(), "package");
  EXPECT_EQ(
      appendingPathSegments(Url::fileURL("/home/u", true),
                            {"Library", "Application Support", "LumoraBrowser", "app_instance"})
          .filePath(),
      std::filesystem::path("/home/u/Library/Application Support/LumoraBrowser/app_instance"));
  EXPECT_EQ(appendingPathSegments(*Url::parse("file:///a"), {}), *Url::parse("file:///a"));
  EXPECT_EQ(appendingPathSegment(*Url::parse("file:///a"), "b/c").pathComponents(),
            (std::vector<std::string>{"/", "a", "b", "c"}));
}

TEST(FileUtilitiesTest, WritingCreatesTheMissingParentOnceAndReplacesAtomically) {
  testing::ScratchDir scratch;
  LogCapture logs;
  auto file = Url::fileURL(scratch / "Library/Application Support/LumoraBrowser/app_instance");
  ASSERT_TRUE(writeCreatingParentDirectory("first", file, true));
  ASSERT_TRUE(writeCreatingParentDirectory("second", file, true));
  ASSERT_TRUE(writeCreatingParentDirectory("third", file, false));
  EXPECT_EQ(testing::readFileContents(file.filePath()), "third");
  auto lines = logs.messages("Main");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("Creating required parent directory at file://"));
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.filePath().parent_path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(FileUtilitiesTest, WritingFailsWhenTheParentCannotBeMade) {
  testing::ScratchDir scratch;
  std::ofstream(scratch / "blocker") << "a file where a folder should be";
  auto written =
      writeCreatingParentDirectory("x", Url::fileURL(scratch / "blocker/sub/file"), true);
  ASSERT_FALSE(written);
  EXPECT_FALSE(std::filesystem::exists(scratch / "blocker/sub"));
  EXPECT_FALSE(writeCreatingParentDirectory("x", *Url::parse("https://example.org/f"), true));
}

// A full disk (here: a file-size limit) fails the write and leaves no temporary file behind.
TEST(FileUtilitiesTest, AFailedAtomicWriteLeavesNoTemporaryFile) {
  testing::ScratchDir scratch;
  std::filesystem::create_directories(scratch / "folder");
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{.rlim_cur = 4, .rlim_max = 4};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    auto written = writeCreatingParentDirectory(std::string(4096, 'x'),
                                                Url::fileURL(scratch / "folder/file"), true);
    ::_exit(written ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should have failed";
  EXPECT_TRUE(std::filesystem::is_empty(scratch / "folder"));
}

TEST(FileUtilitiesTest, WorkingDirectoryLiesInTheTemporaryFolder) {
  testing::ScratchDir scratch;
  const char* previous = getenv("TMPDIR");
  std::string saved = previous ? previous : "";
  setenv("TMPDIR", scratch.path().c_str(), 1);
  auto folder = installerWorkingDirectory();
  auto again = installerWorkingDirectory();
  if (previous)
    setenv("TMPDIR", saved.c_str(), 1);
  else
    unsetenv("TMPDIR");
  ASSERT_TRUE(folder);
  ASSERT_TRUE(again);
  EXPECT_EQ(folder->filePath(),
            scratch.path() / ("LumoraWebInstaller-" + std::to_string(::geteuid()) + "/"));
  EXPECT_TRUE(std::filesystem::is_directory(folder->filePath()));
  struct stat status {};
  ASSERT_EQ(::lstat(folder->filePath().parent_path().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0700u);
}

}  // namespace
}  // namespace lumora
