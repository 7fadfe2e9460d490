#include "app/package/seven_zip_progress.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/product_constants.h"

namespace lumora {
namespace {

// All whitespace (line breaks included) and the backspace 7za uses to redraw its counter.
bool isTrimmed(char32_t c) {
  return c == 0x08 || (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 ||
         c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

// Decodes the UTF-8 sequence that starts at `text[at]`; gives the code point and its length.
// Bytes that do not decode count as one character that is not trimmed.
std::pair<char32_t, size_t> decodeAt(std::string_view text, size_t at) {
  auto lead = static_cast<unsigned char>(text[at]);
  size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (lead < 0x80) return {lead, 1};
  if (lead < 0xC0 || at + length > text.size()) return {0xFFFD, 1};
  char32_t value = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    value = (value << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3F);
  }
  return {value, length};
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty()) {
    auto [c, length] = decodeAt(text, 0);
    if (!isTrimmed(c)) break;
    text.remove_prefix(length);
  }
  while (!text.empty()) {
    size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    auto [c, length] = decodeAt(text, start);
    if (!isTrimmed(c) || start + length != text.size()) break;
    text.remove_suffix(length);
  }
  return text;
}

}  // namespace

std::optional<double> sevenZipProgress(std::string_view chunk) {
  if (chunk.find(constants::kBrowserApplicationFileName) == std::string_view::npos) {
    return std::nullopt;
  }
  size_t percent = chunk.find('%');
  if (percent == std::string_view::npos) return std::nullopt;
  std::string_view number = trimmed(chunk.substr(0, percent));
  if (number.empty() ||
      !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  // Single precision, as the tool's percentages never need more.
  float value = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range)
    value = std::numeric_limits<float>::infinity();
  else if (error != std::errc() || end != number.data() + number.size())
    return std::nullopt;
  return static_cast<double>(std::min(value / 100.0f, 1.0f));
}

}  // namespace lumora
