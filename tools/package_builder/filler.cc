/*
 * Writes filler files in 1 MiB blocks from a seeded xorshift generator: either words from a
 * 32-entry list with a line break after every twelve, or the generator's raw output. One generator
 * runs across all the blocks of a file, so the same seed and size always give the same bytes.
 */
#include "tools/package_builder/filler.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

namespace lumora::package_builder {
namespace {

constexpr size_t kBlockSize = 1 << 20;

constexpr std::array<std::string_view, 32> kWords = {
    "lumora ", "browser ", "tab ",     "window ",     "render ",  "frame ",    "layout ",
    "paint ",  "script ",  "cache ",   "network ",    "socket ",  "request ",  "header ",
    "cookie ", "font ",    "glyph ",   "image ",      "decode ",  "shader ",   "texture ",
    "worker ", "thread ",  "profile ", "sync ",       "history ", "bookmark ", "extension ",
    "update ", "policy ",  "sandbox ", "compositor ",
};

// xorshift64*: fast, and plenty for text that only needs to look varied to a compressor.
class Random {
 public:
  // The multiply and add spread small seeds apart; seed 0 gives state 1 rather than the all-zero
  // state, which xorshift never leaves.
  explicit Random(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }

 private:
  uint64_t state_;
};

// Twelve words per line, each picked by five bits of one random number.
void fillBlock(std::vector<char>& block, size_t length, Random& random) {
  char* out = block.data();
  char* end = out + length;
  while (out < end) {
    uint64_t bits = random.next();
    // Twelve 5-bit picks use 60 of the 64 bits; a word that meets the end of the block is cut
    // short.
    for (int word = 0; word < 12 && out < end; ++word, bits >>= 5) {
      std::string_view text = kWords[bits & 31];
      size_t count = std::min<size_t>(text.size(), static_cast<size_t>(end - out));
      std::memcpy(out, text.data(), count);
      out += count;
    }
    if (out < end) *out++ = '\n';
  }
}

// Bytes no compressor can shrink.
void fillRandomBlock(std::vector<char>& block, size_t length, Random& random) {
  for (size_t at = 0; at < length; at += sizeof(uint64_t)) {
    uint64_t bits = random.next();
    // The last copy takes only the bytes left: with length 13, 8 bytes and then 5.
    std::memcpy(block.data() + at, &bits, std::min(sizeof bits, length - at));
  }
}

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

}  // namespace

Result<void> writeFillerFile(const std::filesystem::path& file, uint64_t size, uint64_t seed,
                             bool random) {
  std::unique_ptr<FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
  if (!out) return std::unexpected(posixError(errno));
  Random generator(seed);
  std::vector<char> block(kBlockSize);
  for (uint64_t written = 0; written < size;) {
    size_t length = static_cast<size_t>(std::min<uint64_t>(kBlockSize, size - written));
    if (random) {
      fillRandomBlock(block, length, generator);
    } else {
      fillBlock(block, length, generator);
    }
    if (std::fwrite(block.data(), 1, length, out.get()) != length) {
      // fwrite is not required to set errno, so EIO is reported when errno is zero.
      return std::unexpected(posixError(errno ? errno : EIO));
    }
    written += length;
  }
  // release() hands the file to fclose, so a failing close, which can be the first sign of an
  // unwritten buffer, is reported and the deleter does not close the file a second time.
  if (std::fclose(out.release()) != 0) return std::unexpected(posixError(errno));
  return {};
}

}  // namespace lumora::package_builder
