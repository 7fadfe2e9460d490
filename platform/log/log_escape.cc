#include "platform/log/log_escape.h"

#include <fmt/format.h>

namespace lumora {

// Builds a copy of the text in which each control byte becomes a printable escape. All other
// bytes, including every other UTF-8 sequence, are copied unchanged.
std::string escapedForLog(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      escaped += "\\n";
    } else if (c == '\r') {
      escaped += "\\r";
    } else if (c == '\t') {
      escaped += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      // ESC (0x1b) becomes "\x1b" and NUL becomes "\x00".
      escaped += fmt::format("\\x{:02x}", c);
    } else if (c == 0xc2 && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      // UTF-8 of a C1 control: 0xC2 followed by 0x80–0x9F.
      escaped += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[++i]));
    } else {
      escaped += static_cast<char>(c);
    }
  }
  return escaped;
}

}  // namespace lumora
