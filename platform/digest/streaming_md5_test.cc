#include "platform/digest/streaming_md5.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/digest/md5.h"
#include "platform/digest/sha256.h"

namespace lumora {
namespace {

std::string randomBytes(size_t size) {
  std::mt19937 generator(static_cast<unsigned>(size));
  std::string bytes(size, '\0');
  for (auto& byte : bytes) byte = static_cast<char>(generator());
  return bytes;
}

// Whatever the sizes of the pieces, around the hashing thread's 4 MiB chunks, the digest is
// that of the whole.
TEST(StreamingMd5Test, DigestsTheWholeWhateverThePieces) {
  constexpr size_t kMiB = 1024 * 1024;
  struct Case {
    size_t size;
    size_t piece;
  } cases[] = {
      {0, 1},
      {1, 1},
      {4 * kMiB - 1, 512 * 1024},
      {4 * kMiB, 4 * kMiB},
      {4 * kMiB + 1, 3},
      {21 * kMiB + 7, 1000003},
  };
  for (const auto& c : cases) {
    auto bytes = randomBytes(c.size);
    StreamingMd5 digest;
    for (size_t at = 0; at < bytes.size(); at += c.piece) {
      digest.append(std::string_view(bytes).substr(at, c.piece));
    }
    EXPECT_EQ(digest.finish(), md5OfText(bytes)) << c.size << " in " << c.piece;
    // The same pass gives the SHA-256 and the count.
    EXPECT_EQ(digest.sha256(), sha256OfText(bytes)) << c.size << " in " << c.piece;
    EXPECT_EQ(digest.size(), c.size);
  }
}

// Without a SHA-256 asked for, the MD5 and the count are the same and no SHA-256 is claimed.
TEST(StreamingMd5Test, TheSha256IsTakenOnlyWhenAskedFor) {
  auto bytes = randomBytes(5 * 1024 * 1024 + 3);
  StreamingMd5 digest(false);
  digest.append(bytes);
  EXPECT_EQ(digest.finish(), md5OfText(bytes));
  EXPECT_EQ(digest.sha256(), std::nullopt);
  EXPECT_EQ(digest.size(), bytes.size());
}

}  // namespace
}  // namespace lumora
