#pragma once

#include <optional>
#include <string>

#include "platform/url/url.h"

namespace lumora {

// The file's MD5 digest as 32 lower-case hexadecimal characters, or nothing when the file
// cannot be read. Reads 1 MiB at a time, so files of any size take constant memory.
std::optional<std::string> md5OfFile(const Url& file);

}  // namespace lumora
