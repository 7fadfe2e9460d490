/*
 * Checks that the file sink creates missing folders, appends when a file is reopened, keeps lines
 * from concurrent threads whole and makes the file private. It also checks that opening fails when
 * the parent path is a regular file or when the path is a symbolic link.
 */
#include "platform/log/file_log_sink.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "testing/scratch_dir.h"

namespace lumora {
namespace {

std::vector<std::string> linesOf(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(FileLogSinkTest, AppendsWholeLinesToAPrivateFileInANewFolder) {
  testing::ScratchDir scratch;
  auto file = scratch.path() / "Library/Logs/Lumora Installer/installer.log";
  {
    auto sink = openFileLogSink(file);
    ASSERT_TRUE(sink) << sink.error().localizedDescription();
    (*sink)->write({"org.lumora.webinstaller", "Main", LogLevel::error, "first"});
  }
  auto again = openFileLogSink(file);
  ASSERT_TRUE(again);
  std::vector<std::thread> writers;
  for (int t = 0; t < 4; ++t) {
    writers.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i) {
        (*again)->write({"s", "c", LogLevel::info, std::string(200, static_cast<char>('a' + t))});
      }
    });
  }
  for (auto& writer : writers) writer.join();

  auto lines = linesOf(file);
  // 1 line from the first sink plus 4 × 50 = 200 lines from the threads.
  ASSERT_EQ(lines.size(), 201u);
  EXPECT_TRUE(lines[0].ends_with(" error [org.lumora.webinstaller:Main] first")) << lines[0];
  for (size_t i = 1; i < lines.size(); ++i) {
    // The message starts 6 characters after the marker "[s:c] ", which is that marker's length.
    auto message = lines[i].substr(lines[i].find("[s:c] ") + 6);
    EXPECT_EQ(message, std::string(200, message[0])) << "line " << i << " was torn";
  }
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  // Masking with 0777 drops the file-type bits, so only the permission bits are compared.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(FileLogSinkTest, AFileThatCannotBeMadeIsAnError) {
  testing::ScratchDir scratch;
  // A regular file named blocker makes creating the folder blocker/ fail.
  std::ofstream(scratch.path() / "blocker");
  auto sink = openFileLogSink(scratch.path() / "blocker/installer.log");
  EXPECT_FALSE(sink);
  // The link's target does not exist; following the link, O_CREAT would create it.
  std::filesystem::create_symlink(scratch.path() / "elsewhere.log", scratch.path() / "link.log");
  EXPECT_FALSE(openFileLogSink(scratch.path() / "link.log")) << "a link is not followed";
}

}  // namespace
}  // namespace lumora
