#pragma once

#include <string_view>

namespace lumora {

// Writes all of `bytes` to `fd`, again after a short write or an interruption. False when a
// write fails (errno says why) or writes nothing.
bool writeAll(int fd, std::string_view bytes);

}  // namespace lumora
