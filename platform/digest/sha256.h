#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// The SHA-256 digest of everything an open file holds, read from its start with pread (the
// descriptor's offset is left alone), as 64 lower-case hexadecimal characters; nothing when it
// cannot be read.
std::optional<std::string> sha256OfDescriptor(int fd);
// The same of bytes in memory.
std::string sha256OfText(std::string_view text);

// A file's MD5 and SHA-256 digests, taken in one read of it.
struct Md5AndSha256 {
  std::string md5;
  std::string sha256;
};
std::optional<Md5AndSha256> md5AndSha256OfFile(const std::filesystem::path& file);

}  // namespace lumora
