#pragma once

#include <optional>
#include <string>

namespace lumora {

// Reads one line (without its newline) from a pipe or file, keeping what came after it in
// `pending` for the next call; nothing at the end of the stream or on a read error.
std::optional<std::string> readLine(int fd, std::string& pending);

}  // namespace lumora
