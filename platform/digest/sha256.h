#pragma once

#include <optional>
#include <string>

namespace lumora {

// The SHA-256 digest of everything an open file holds, read from its start with pread (the
// descriptor's offset is left alone), as 64 lower-case hexadecimal characters; nothing when it
// cannot be read.
std::optional<std::string> sha256OfDescriptor(int fd);

}  // namespace lumora
