#include "app/package/seven_zip_progress.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/product_constants.h"
#include "platform/text/unicode_text.h"

namespace lumora {
namespace {

// All white space (line breaks included) and the backspace 7za uses to redraw its counter.
bool isTrimmed(char32_t c) {
  return c == 0x08 || isWhitespaceOrNewline(c);
}

}  // namespace

std::optional<double> sevenZipProgress(std::string_view chunk) {
  if (chunk.find(constants::kBrowserApplicationFileName) == std::string_view::npos) {
    return std::nullopt;
  }
  size_t percent = chunk.find('%');
  if (percent == std::string_view::npos) return std::nullopt;
  std::string_view number = trimmed(chunk.substr(0, percent), isTrimmed);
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
