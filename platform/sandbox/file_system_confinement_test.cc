/*
 * Checks that after confineFileSystem a process can read only beneath its read folders and write
 * only beneath its read-write ones, while a descriptor it opened before stays readable. Each case
 * builds the same scratch tree and runs the confinement and one open inside exitStatusInChild. It
 * compares the returned status with the case's expected errno, 0 meaning the open worked. A status
 * of 101 means the kernel could not confine, and the test is skipped.
 */
#include "platform/sandbox/file_system_confinement.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <string>

#include "testing/processes.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

using testing::exitStatusInChild;
using testing::openErrno;

// A confined thread reads only beneath its read folders and writes only beneath its
// read-write ones; what it held open before stays usable.
TEST(FileSystemConfinementTest, OnlyTheGivenFoldersCanBeReadOrWritten) {
  testing::ScratchDir scratch;
  fs::create_directories(scratch / "source");
  fs::create_directories(scratch / "applications");
  std::ofstream(scratch / "source/file") << "source";
  std::ofstream(scratch / "outside") << "outside";
  const struct {
    const char* name;
    fs::path path;
    int flags;
    int expected;
  } cases[] = {
      {"reading the source", scratch / "source/file", O_RDONLY, 0},
      {"writing into the source", scratch / "source/new", O_WRONLY | O_CREAT, EACCES},
      {"writing beneath the applications", scratch / "applications/new", O_WRONLY | O_CREAT, 0},
      {"reading outside", scratch / "outside", O_RDONLY, EACCES},
      {"writing outside", scratch / "outside", O_WRONLY, EACCES},
      {"reading a system file", "/etc/hostname", O_RDONLY, EACCES},
  };
  // Each case confines afresh, so no case depends on the folders another case has already used.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool confined = true;
    int status = exitStatusInChild([&] {
      int kept = ::open((scratch / "outside").c_str(), O_RDONLY | O_CLOEXEC);
      auto result = confineFileSystem({{scratch / "source", FolderAccess::read},
                                       {scratch / "applications", FolderAccess::readWrite}});
      // The codes 100 to 102 name the step that failed. They differ from 0 and from EACCES, so
      // they can never match an expected value.
      if (!result) return 100;
      if (!result->confined) return 101;
      char byte;
      if (::read(kept, &byte, 1) != 1) return 102;  // held open before: still readable
      return openErrno(c.path, c.flags);
    });
    // 101 is the only status taken as a missing kernel feature; 100 or 102 still fail at the
    // EXPECT_EQ.
    if (status == 101) {
      confined = false;
      GTEST_SKIP() << "this kernel has no Landlock";
    }
    ASSERT_TRUE(confined);
    EXPECT_EQ(status, c.expected);
  }
}

}  // namespace
}  // namespace lumora
