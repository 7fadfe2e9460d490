/*
 * Decodes UTF-8 one sequence at a time with decodeAt, which both validation and trimming use; it
 * returns length 0 for anything malformed, and callers stop there. trimmed removes accepted
 * characters from the front, then finds each last character by stepping back over continuation
 * bytes.
 */
#include "platform/text/unicode_text.h"

#include <utility>

namespace lumora {
namespace {

// The length of the UTF-8 sequence led by `lead`; 0 for a byte that cannot lead one.
size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 are excluded because they could only lead an overlong two-byte form.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Decodes the well-formed sequence at `text[at]`: its code point and length, or nothing.
std::pair<char32_t, size_t> decodeAt(std::string_view text, size_t at) {
  auto lead = static_cast<unsigned char>(text[at]);
  size_t length = sequenceLength(lead);
  if (length == 0 || at + length > text.size()) return {0, 0};
  if (length == 1) return {lead, 1};
  // The lead keeps its low 7 - length bits, so C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
  char32_t value = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return {0, 0};
    value = (value << 6) | (next & 0x3F);
  }
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  // A value below the smallest one its length needs is an overlong form; for example, E0 80 AF
  // decodes to 0x2F, which is below 0x800.
  if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return {0, 0};
  }
  return {value, length};
}

}  // namespace

bool isValidUtf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    auto [c, length] = decodeAt(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

bool isWhitespaceOrNewline(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

std::string_view trimmed(std::string_view text, const std::function<bool(char32_t)>& trim) {
  while (!text.empty()) {
    auto [c, length] = decodeAt(text, 0);
    if (length == 0 || !trim(c)) break;
    text.remove_prefix(length);
  }
  while (!text.empty()) {
    size_t start = text.size() - 1;
    // At most three continuation bytes are skipped, the most a four-byte sequence has.
    while (start > 0 && text.size() - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
      --start;
    }
    auto [c, length] = decodeAt(text, start);
    // Trimming stops at a last sequence that does not decode or does not end exactly at the text's
    // end.
    if (length == 0 || start + length != text.size() || !trim(c)) break;
    text.remove_suffix(length);
  }
  return text;
}

}  // namespace lumora
