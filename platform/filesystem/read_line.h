#pragma once

#include <optional>
#include <string>

namespace lumora {

// Reads one line (without its newline) from a pipe or file, keeping what came after it in
// `pending` for the next call; nothing at the end of the stream or on a read error.
std::optional<std::string> readLine(int fd, std::string& pending);

// The same, for input from somebody who may not be trusted: a line longer than `maximum` bytes
// is not kept (at most `maximum` bytes are held at any time) and comes back as `tooLong`, once
// the rest of it has been read and dropped.
struct BoundedLine {
  std::string text;
  bool tooLong = false;
};
std::optional<BoundedLine> readBoundedLine(int fd, std::string& pending, size_t maximum);

}  // namespace lumora
