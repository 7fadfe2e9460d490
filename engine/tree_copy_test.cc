#include "engine/tree_copy.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/tree_removal.h"
#include "platform/filesystem/rename_exchange.h"
#include "platform/filesystem/unique_fd.h"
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
  // The copy's top folder stays its owner's alone (0700) until the caller opens it; here it then
  // gets the source's mode, so that the rest of the tree is compared as it is.
  Result<void> copy(const fs::path& from, const fs::path& to,
                    std::vector<uint64_t>* reports = nullptr) {
    auto copied = PosixTreeCopier().copyTree(from, to, [reports](uint64_t copied) {
      if (reports) reports->push_back(copied);
    });
    struct stat source, top;
    if (copied && ::lstat(from.c_str(), &source) == 0 && S_ISDIR(source.st_mode) &&
        ::lstat(to.c_str(), &top) == 0) {
      EXPECT_EQ(top.st_mode & 07777, 0700u);
      ::chmod(to.c_str(), source.st_mode & 07777);
    }
    return copied;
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
      {"a tree deeper than any bundle",
       [](const fs::path& src, const fs::path&) {
         std::string deep = "d";
         for (int i = 0; i < kMaximumTreeDepth + 5; ++i) deep += "/d";
         fs::create_directories(src / deep);
       },
       ELOOP},
      {"a source that holds the copy",
       [](const fs::path& src, const fs::path&) { writeTree(src, {file("a", "a")}); }, ELOOP},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path src = scratch / ("src" + std::to_string(n));
    fs::path dst = scratch / ("dst" + std::to_string(n++));
    c.prepare(src, dst);
    if (std::string(c.name) == "a source that holds the copy") dst = src / "copy";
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

// A file with holes takes no more of the disk in its copy than in its source: a user's sparse
// file of gigabytes cannot make root write gigabytes.
TEST_F(TreeCopyTest, HolesStayHolesAndTheBytesAroundThemAreCopied) {
  fs::create_directories(scratch / "src");
  {
    UniqueFd out(::open((scratch / "src/sparse").c_str(), O_WRONLY | O_CREAT, 0644));
    ASSERT_TRUE(out);
    ASSERT_EQ(::pwrite(out.get(), "head", 4, 0), 4);
    ASSERT_EQ(::pwrite(out.get(), "middle", 6, off_t{1} << 30), 6);
    ASSERT_EQ(::ftruncate(out.get(), off_t{3} << 30), 0);
  }
  std::vector<uint64_t> reports;

  ASSERT_TRUE(copy(scratch / "src", scratch / "dst", &reports));

  struct stat st;
  ASSERT_EQ(::stat((scratch / "dst/sparse").c_str(), &st), 0);
  EXPECT_EQ(st.st_size, off_t{3} << 30);
  EXPECT_LT(st.st_blocks * 512, 1 << 20) << "the holes were written out";
  std::string middle(6, '\0');
  UniqueFd in(::open((scratch / "dst/sparse").c_str(), O_RDONLY));
  ASSERT_EQ(::pread(in.get(), middle.data(), 6, off_t{1} << 30), 6);
  EXPECT_EQ(middle, "middle");
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), uint64_t{3} << 30);
}

// Root copying for a user reads only what that user could: a file in a folder the user cannot
// enter is not copied, and the error says no more than the user could learn.
TEST_F(TreeCopyTest, ASourceReaderSeesOnlyWhatItMayRead) {
  if (::geteuid() != 0) GTEST_SKIP() << "taking another identity needs root";
  auto nobody = FileSystemIdentity::ofUser(65534);
  ASSERT_TRUE(nobody) << nobody.error().localizedDescription();
  writeTree(scratch / "open", {file("a", "readable by all")});
  writeTree(scratch / "closed", {folder("private", 0700), file("private/secret", "secret", 0644)});
  ASSERT_EQ(::chmod(scratch.path().c_str(), 0755), 0);

  EXPECT_TRUE(PosixTreeCopier(PosixTreeCopier::Modes::asTheyAre, *nobody)
                  .copyTree(scratch / "open", scratch / "open-copy", {}));
  auto copied = PosixTreeCopier(PosixTreeCopier::Modes::asTheyAre, *nobody)
                    .copyTree(scratch / "closed", scratch / "closed-copy", {});
  ASSERT_FALSE(copied);
  EXPECT_EQ(copied.error().portable().code, EACCES);
  EXPECT_FALSE(fs::exists(scratch / "closed-copy/private/secret"));
  // The thread is root again afterwards.
  EXPECT_TRUE(copy(scratch / "closed", scratch / "root-copy"));
}

// The removal changes nothing through a link, even one swapped in while it runs: a leftover
// folder that someone keeps exchanging with a link to a file of theirs never changes that file.
TEST_F(TreeCopyTest, RemovalNeverChangesWhatASwappedInLinkLeadsTo) {
  writeTree(scratch / "victim", {file("file", "keep", 0600)});
  const fs::path victim = scratch / "victim/file";
  std::atomic<bool> stop{false};
  std::atomic<int> swaps{0};
  for (int round = 0; round < 300; ++round) {
    writeTree(scratch / "leftover", {folder("entry", 0500)});
    fs::create_symlink(victim, scratch / "link");
    std::thread swapper([&] {
      while (!stop) {
        if (renameExchange(scratch / "leftover/entry", scratch / "link") == 0) ++swaps;
      }
    });
    // The removal starts only once the swapping has: it then runs while the names change.
    const int before = swaps;
    while (swaps == before) std::this_thread::yield();
    (void)removeTree(scratch / "leftover");
    stop = true;
    swapper.join();
    stop = false;
    std::error_code ignored;
    fs::remove_all(scratch / "leftover", ignored);
    fs::remove(scratch / "link", ignored);
    struct stat st;
    ASSERT_EQ(::stat(victim.c_str(), &st), 0);
    ASSERT_EQ(st.st_mode & 07777, 0600u) << "round " << round;
  }
  EXPECT_GT(swaps, 0);
}

}  // namespace
}  // namespace lumora
