/*
 * Splits a byte stream into lines using a caller-owned `pending` buffer, which carries bytes read
 * past a newline into the next call. Both readers read 512 bytes at a time and retry on EINTR.
 * Bytes still in `pending` when the stream ends are not returned as a line.
 */
#include "platform/filesystem/read_line.h"

#include <unistd.h>

#include <cerrno>

namespace lumora {

std::optional<std::string> readLine(int fd, std::string& pending) {
  while (true) {
    if (auto newline = pending.find('\n'); newline != std::string::npos) {
      std::string line = pending.substr(0, newline);
      pending.erase(0, newline + 1);
      return line;
    }
    char buffer[512];
    ssize_t n = ::read(fd, buffer, sizeof(buffer));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    pending.append(buffer, static_cast<size_t>(n));
  }
}

std::optional<BoundedLine> readBoundedLine(int fd, std::string& pending, size_t maximum) {
  bool dropping = false;
  while (true) {
    if (auto newline = pending.find('\n'); newline != std::string::npos) {
      BoundedLine line{dropping ? std::string() : pending.substr(0, newline), dropping};
      pending.erase(0, newline + 1);
      return line;
    }
    // Once over `maximum`, the partial line is discarded and `dropping` stays set until its
    // newline arrives, so an empty text comes back marked tooLong.
    if (pending.size() > maximum) {
      dropping = true;
      pending.clear();
    }
    char buffer[512];
    ssize_t n = ::read(fd, buffer, sizeof(buffer));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    pending.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace lumora
