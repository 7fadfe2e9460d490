#include "engine/tree_copy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <vector>

#include "engine/tree_removal.h"
#include "testing/file_tree.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::file;
using testing::folder;
using testing::link;
using testing::treeDifference;
using testing::writeTree;

class TreeCopyTest : public ::testing::Test {
 protected:
  Result<void> copy(const fs::path& from, const fs::path& to,
                    std::vector<uint64_t>* reports = nullptr) {
    return PosixTreeCopier().copyTree(from, to, [reports](uint64_t copied) {
      if (reports) reports->push_back(copied);
    });
  }
  testing::ScratchDir scratch;
};

TEST_F(TreeCopyTest, CopiesFilesFoldersAndLinksWithTheirModesAndTimes) {
  writeTree(scratch / "src", {
                                 file("MacOS/run", "#!/bin/sh\n", 0755),
                                 file("MacOS/group-exec", "x", 0710),
                                 file("Resources/readonly.txt", "read me", 0444),
                                 file("Resources/empty.txt", "", 0600),
                                 folder("Resources/empty-folder", 0700),
                                 folder("Locked", 0555),
                                 file("Locked/inside.txt", "in a read-only folder"),
                                 link("Frameworks/Current", "A"),
                                 folder("Frameworks/A"),
                                 link("absolute", "/etc/passwd"),
                                 link("dangling", "no/such/target"),
                                 link("folder-link", "Resources"),
                             });
  struct timespec old[2] = {{1'000'000, 0}, {1'000'000, 123}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (scratch / "src/MacOS/run").c_str(), old, 0), 0);

  auto copied = copy(scratch / "src", scratch / "dst");

  ASSERT_TRUE(copied) << copied.error().localizedDescription();
  EXPECT_EQ(treeDifference(scratch / "src", scratch / "dst"), std::nullopt);
  // Links stay links: the folder link was not followed into a copy of the folder.
  EXPECT_TRUE(fs::is_symlink(scratch / "dst/folder-link"));
  EXPECT_TRUE(fs::is_symlink(scratch / "dst/dangling"));
  struct stat st;
  ASSERT_EQ(::stat((scratch / "dst/MacOS/run").c_str(), &st), 0);
  EXPECT_EQ(st.st_mtim.tv_sec, 1'000'000);
  EXPECT_EQ(st.st_mtim.tv_nsec, 123);
}

// Large files may be filled by a second thread while the walk goes on: the counts still only
// grow, end at the tree's size, and every file is whole.
TEST_F(TreeCopyTest, ReportsGrowingByteCountsEndingAtTheTreeSize) {
  // Larger than one kernel chunk, so that one file is reported in several steps.
  std::string big((size_t{16} << 20) + 12345, 'b');
  std::vector<testing::TreeItem> items = {file("big", big), file("a/small", "12345"),
                                          link("l", "big")};
  uint64_t largeBytes = 0;
  for (char name : std::string("cdefg")) {
    std::string large((size_t{3} << 20) + static_cast<size_t>(name), name);
    largeBytes += large.size();
    items.push_back(file(std::string("large/") + name, large, 0640));
  }
  writeTree(scratch / "src", items);
  std::vector<uint64_t> reports;

  ASSERT_TRUE(copy(scratch / "src", scratch / "dst", &reports));

  auto size = treeByteSize(scratch / "src");
  ASSERT_TRUE(size);
  EXPECT_EQ(*size, big.size() + 5 + largeBytes);
  ASSERT_GE(reports.size(), 3u);
  EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
  EXPECT_EQ(reports.back(), *size);
  EXPECT_EQ(treeDifference(scratch / "src", scratch / "dst"), std::nullopt);
}

TEST_F(TreeCopyTest, FailsWithTheFileSystemError) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& src, const fs::path& dst)> prepare;
    int errnum;
  } cases[] = {
      {"missing source", [](const fs::path&, const fs::path&) {}, ENOENT},
      {"destination exists",
       [](const fs::path& src, const fs::path& dst) {
         writeTree(src, {file("a", "a")});
         fs::create_directories(dst);
       },
       EEXIST},
      {"a pipe in the source",
       [](const fs::path& src, const fs::path&) {
         writeTree(src, {file("a", "a")});
         ASSERT_EQ(::mkfifo((src / "pipe").c_str(), 0644), 0);
       },
       EOPNOTSUPP},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path src = scratch / ("src" + std::to_string(n));
    fs::path dst = scratch / ("dst" + std::to_string(n++));
    c.prepare(src, dst);
    auto copied = copy(src, dst);
    ASSERT_FALSE(copied);
    const auto* error = copied.error().as<PlatformError>();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->domain(), error_domain::kPosix);
    EXPECT_EQ(error->code(), c.errnum);
    EXPECT_NE(error->localizedDescription().find(src.string()), std::string::npos)
        << error->localizedDescription();
  }
}

TEST_F(TreeCopyTest, RemovalTakesReadOnlyFoldersAndLeavesLinkTargets) {
  writeTree(scratch / "target", {file("kept.txt", "kept")});
  writeTree(scratch / "tree", {
                                  folder("ro", 0555),
                                  folder("ro/deeper", 0500),
                                  file("ro/deeper/f", "f", 0400),
                                  link("to-target", (scratch / "target").string()),
                              });
  ASSERT_EQ(::chmod((scratch / "tree").c_str(), 0555), 0);

  ASSERT_TRUE(removeTree(scratch / "tree"));

  EXPECT_FALSE(fs::exists(fs::symlink_status(scratch / "tree")));
  EXPECT_TRUE(fs::exists(scratch / "target/kept.txt"));
  EXPECT_TRUE(removeTree(scratch / "tree")) << "nothing there is not an error";
}

}  // namespace
}  // namespace lumora
