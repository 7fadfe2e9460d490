/*
 * Tests the file-system helpers inside a scratch folder: writeback hints, atomic, in-place and
 * parent-creating writes, folder listing, the data copier, swapping renames and syncs. Each test
 * makes its own files and checks the outcome by reading them back with contentsOf or by counting
 * the folder's entries.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "platform/filesystem/atomic_write.h"
#include "platform/filesystem/directory_entries.h"
#include "platform/filesystem/file_data_copy.h"
#include "platform/filesystem/rename_exchange.h"
#include "platform/filesystem/unique_fd.h"
#include "platform/filesystem/writeback.h"
#include "platform/log/log_capture.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A hint on files of a package: it returns whatever lies at the path (a pipe with no writer would
// block an open that waits for one) and changes nothing there.
TEST(WritebackTest, StartingWritebackReturnsForAnythingAndChangesNothing) {
  testing::ScratchDir scratch;
  std::ofstream(scratch / "file") << "contents";
  ASSERT_EQ(::mkfifo((scratch / "pipe").c_str(), 0644), 0);
  std::filesystem::create_symlink(scratch / "file", scratch / "link");
  std::filesystem::create_directory(scratch / "folder");

  // "missing" takes the path where open fails and startWriteback returns without doing anything.
  for (const char* name : {"file", "pipe", "link", "folder", "missing"}) {
    SCOPED_TRACE(name);
    startWriteback(scratch / name);
  }

  std::ifstream in(scratch / "file");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "contents");
  EXPECT_TRUE(std::filesystem::is_fifo(scratch / "pipe"));
  EXPECT_TRUE(std::filesystem::is_symlink(scratch / "link"));
  EXPECT_FALSE(std::filesystem::exists(scratch / "missing"));
}

TEST(AtomicWriteTest, ReplacesTheFileAndLeavesNothingBeside) {
  testing::ScratchDir scratch;
  auto file = scratch / "Lumora Browser Initial Preferences";
  // The first call creates the file and the second replaces it; one entry in the folder means no
  // temporary was left.
  ASSERT_TRUE(writeFileAtomically(file, "old"));
  ASSERT_TRUE(writeFileAtomically(file, "new contents"));
  EXPECT_EQ(contentsOf(file), "new contents");
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), fs::directory_iterator()), 1);

  // The parent does not exist, so writeFile's open fails and ENOENT travels as the portable code.
  auto failed = writeFileAtomically(scratch / "missing" / "file", "x");
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().portable().code, ENOENT);
}

TEST(AtomicWriteTest, WritingCreatesTheMissingParentOnceAndReplacesAtomically) {
  testing::ScratchDir scratch;
  LogCapture logs;
  // None of the file's parent folders exist yet.
  auto file = scratch / "Library/Application Support/LumoraBrowser/app_instance";
  ASSERT_TRUE(writeCreatingParentDirectory("first", file, true));
  ASSERT_TRUE(writeCreatingParentDirectory("second", file, true));
  // The third write goes in place through writeFile, after two atomic ones.
  ASSERT_TRUE(writeCreatingParentDirectory("third", file, false));
  EXPECT_EQ(contentsOf(file), "third");
  auto lines = logs.messages("Main");
  // Only the first call logs; later calls find the parent already a directory.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("Creating required parent directory at file://"));
  // No temporary file is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

// What the installer writes about its user is nobody else's to read, from the first moment,
// whatever the umask says; a link in the file's place is not written through.
TEST(AtomicWriteTest, NewFilesAreTheOwnersAloneAndLinksAreNotFollowed) {
  testing::ScratchDir scratch;
  // With umask 0 nothing trims the requested mode, so exactly 0600 shows that open's mode decides.
  // The umask is restored before any assertion can return early.
  mode_t previous = ::umask(0);
  auto inPlace = writeFile(scratch / "in-place", "x");
  auto atomic = writeFileAtomically(scratch / "atomic", "x");
  ::umask(previous);
  ASSERT_TRUE(inPlace);
  ASSERT_TRUE(atomic);
  for (const char* name : {"in-place", "atomic"}) {
    struct stat st;
    ASSERT_EQ(::stat((scratch / name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u) << name;
  }
  std::ofstream(scratch / "target") << "kept";
  fs::create_symlink(scratch / "target", scratch / "link");
  // O_NOFOLLOW makes open fail on the link, so the target keeps "kept".
  EXPECT_FALSE(writeFile(scratch / "link", "written through"));
  EXPECT_EQ(contentsOf(scratch / "target"), "kept");
}

TEST(AtomicWriteTest, WritingFailsWhenTheParentCannotBeMade) {
  testing::ScratchDir scratch;
  std::ofstream(scratch / "blocker") << "a file where a folder should be";
  // create_directories cannot make "sub" under a regular file, so nothing is written and no folder
  // appears.
  auto written = writeCreatingParentDirectory("x", scratch / "blocker/sub/file", true);
  ASSERT_FALSE(written);
  EXPECT_FALSE(fs::exists(scratch / "blocker/sub"));
}

TEST(DirectoryEntriesTest, ListsEveryEntryButTheDotsAndStopsAtTheFirstError) {
  testing::ScratchDir scratch;
  // ".hidden" checks that only "." and ".." are skipped, not every name starting with a dot.
  for (const char* name : {"a", "b b", ".hidden"}) std::ofstream(scratch / name) << name;
  fs::create_directory(scratch / "folder");
  UniqueFd dir(::open(scratch.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  ASSERT_TRUE(dir);

  std::set<std::string> names;
  auto listed = forEachDirectoryEntry(
      dir.get(),
      [&](const dirent& entry) -> Result<void> {
        names.insert(entry.d_name);
        return {};
      },
      [](int errnum) { return posixError(errnum); });
  ASSERT_TRUE(listed);
  EXPECT_EQ(names, (std::set<std::string>{"a", "b b", ".hidden", "folder"}));

  // A visitor that fails on the first entry is called once, and its error comes back unchanged.
  int visits = 0;
  auto stopped = forEachDirectoryEntry(
      dir.get(),
      [&](const dirent&) -> Result<void> {
        ++visits;
        return std::unexpected(posixError(EIO));
      },
      [](int errnum) { return posixError(errnum); });
  ASSERT_FALSE(stopped);
  EXPECT_EQ(stopped.error().portable().code, EIO);
  EXPECT_EQ(visits, 1);

  // A descriptor that is not a folder cannot be listed; the caller words the error.
  UniqueFd file(::open((scratch / "a").c_str(), O_RDONLY | O_CLOEXEC));
  // fdopendir refuses a regular file with ENOTDIR, which reaches the caller through listError.
  auto notFolder = forEachDirectoryEntry(
      file.get(), [](const dirent&) -> Result<void> { return {}; },
      [](int errnum) { return posixError(errnum); });
  ASSERT_FALSE(notFolder);
  EXPECT_EQ(notFolder.error().portable().code, ENOTDIR);
}

TEST(FileDataCopierTest, CopiesEveryByteAndReportsThemAll) {
  testing::ScratchDir scratch;
  // 3 MiB plus 17 bytes: more than one read-and-write buffer, with a short last step.
  std::string data(3 * 1024 * 1024 + 17, '\0');
  // Byte i is i*31 % 251, so a byte copied to the wrong offset shows up as a mismatch.
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 31 % 251);
  std::ofstream(scratch / "in", std::ios::binary) << data;
  FileDataCopier copier;
  for (const char* name : {"out1", "out2"}) {  // the second reuses the way that worked
    UniqueFd in(::open((scratch / "in").c_str(), O_RDONLY | O_CLOEXEC));
    UniqueFd out(::open((scratch / name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    uint64_t reported = 0;
    // The reported total equals the file size only if every step was reported.
    EXPECT_EQ(copier.copy(in.get(), out.get(), [&](uint64_t bytes) { reported += bytes; }), 0);
    out.reset();
    EXPECT_EQ(reported, data.size());
    EXPECT_EQ(contentsOf(scratch / name), data);
  }
  UniqueFd in(::open((scratch / "in").c_str(), O_RDONLY | O_CLOEXEC));
  // Descriptor -1 gives EBADF, which is not taken as "unsupported", so copy returns it whichever
  // way the copier kept.
  EXPECT_EQ(copier.copy(in.get(), -1, nullptr), EBADF);
}

TEST(RenameExchangeTest, SwapsTwoItemsOrSaysWhyNot) {
  testing::ScratchDir scratch;
  std::ofstream(scratch / "a") << "A";
  fs::create_directory(scratch / "b");
  int errnum = renameExchange(scratch / "a", scratch / "b");
  // Kernels or file systems without the exchange flag give EINVAL or ENOSYS.
  if (errnum == EINVAL || errnum == ENOSYS) GTEST_SKIP() << "no RENAME_EXCHANGE here";
  ASSERT_EQ(errnum, 0);
  EXPECT_TRUE(fs::is_directory(scratch / "a"));
  EXPECT_EQ(contentsOf(scratch / "b"), "A");
  // An exchange needs both names to exist.
  EXPECT_EQ(renameExchange(scratch / "a", scratch / "missing"), ENOENT);
  EXPECT_EQ(syncFileSystem(scratch.path()), 0);
  // syncFolder fails at open for a missing path and returns open's errno.
  EXPECT_EQ(syncFolder(scratch / "missing"), ENOENT);
}

// A full disk (here: a file-size limit) fails the write and leaves no temporary file behind.
TEST(AtomicWriteTest, AFailedWriteLeavesNoTemporaryFile) {
  testing::ScratchDir scratch;
  std::filesystem::create_directories(scratch / "folder");
  // The file-size limit and ignored signal must touch only a forked child, not the test process.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // Ignoring SIGXFSZ turns a write past this 4-byte limit into an EFBIG failure instead of
    // killing the child.
    rlimit limit{.rlim_cur = 4, .rlim_max = 4};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    auto written = writeFileAtomically(scratch / "folder/file", std::string(4096, 'x'));
    ::_exit(written ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // Exit 0 means writeFileAtomically failed, as it should.
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should have failed";
  // An empty folder shows the partial temporary file was removed with the failure.
  EXPECT_TRUE(std::filesystem::is_empty(scratch / "folder"));
}

}  // namespace
}  // namespace lumora
