#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// The file's MD5 digest as 32 lower-case hexadecimal characters, or nothing when the file
// cannot be read. Reads 1 MiB at a time, so files of any size take constant memory.
std::optional<std::string> md5OfFile(const std::filesystem::path& file);

// The MD5 digest of a text, in the same form.
std::string md5OfText(std::string_view text);

// Whether two hexadecimal digests are the same; servers write them in either case.
bool sameDigest(std::string_view a, std::string_view b);

}  // namespace lumora
