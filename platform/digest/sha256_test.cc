/*
 * Checks the SHA-256 of a descriptor against known digests after moving its offset to the middle
 * of the file. A correct result shows the whole file was read, and the later offset check shows
 * the offset was left where it stood.
 */
#include "platform/digest/sha256.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "platform/filesystem/unique_fd.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

TEST(Sha256Test, DigestsTheWholeFileWhereverItsOffsetStands) {
  testing::ScratchDir scratch;
  struct Case {
    std::string content;
    const char* sha256;  // as sha256sum prints it
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {std::string(1048577, 'a'),
       "4a3f0c0c213adea174f9a3d4c13177315b588bdb2e9c1012d3d0bf0453ca0f6a"},
  };
  for (const auto& c : cases) {
    auto path = scratch / "file";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.content;
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(fd);
    ::lseek(fd.get(), static_cast<off_t>(c.content.size() / 2), SEEK_SET);
    EXPECT_EQ(sha256OfDescriptor(fd.get()), c.sha256) << c.content.size();
    EXPECT_EQ(::lseek(fd.get(), 0, SEEK_CUR), static_cast<off_t>(c.content.size() / 2));
  }
  // An invalid descriptor makes the read fail, so the result is nothing rather than the digest of
  // an empty file.
  EXPECT_EQ(sha256OfDescriptor(-1), std::nullopt);
}

}  // namespace
}  // namespace lumora
