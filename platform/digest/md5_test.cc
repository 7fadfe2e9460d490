/*
 * Checks MD5 of files and of text against known digests, and checks that unreadable paths give
 * nothing.
 */
#include "platform/digest/md5.h"

#include <gtest/gtest.h>

#include <fstream>

#include "testing/scratch_dir.h"

namespace lumora {
namespace {

TEST(Md5Test, DigestsFilesAcrossChunkBoundaries) {
  testing::ScratchDir scratch;
  // The sizes one below, exactly at and one above 1 MiB make the last read partial, exact, or a
  // single byte.
  struct Case {
    std::string content;
    const char* md5;  // as md5sum prints it
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {std::string(1048575, 'a'), "9c63bf5a3179ccdfa80f789ae45be1cf"},
      {std::string(1048576, 'a'), "7202826a7791073fe2787f0c94603278"},
      {std::string(1048577, 'a'), "6f0555ac53cecbf068d354c08863805a"},
  };
  // Each case overwrites the same file, truncating what the previous case left there.
  for (const auto& c : cases) {
    auto path = scratch / "file";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.content;
    EXPECT_EQ(md5OfFile(path), c.md5) << c.content.size();
    EXPECT_EQ(md5OfText(c.content), c.md5) << c.content.size();
  }
}

TEST(Md5Test, GivesNothingForWhatCannotBeRead) {
  testing::ScratchDir scratch;
  EXPECT_EQ(md5OfFile(scratch / "missing.zip"), std::nullopt);
  // A folder opens read-only, but reading it fails, so it gives nothing as well.
  EXPECT_EQ(md5OfFile(scratch.path()), std::nullopt);
}

}  // namespace
}  // namespace lumora
