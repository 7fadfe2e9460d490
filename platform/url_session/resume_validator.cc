/*
 * Reads a response head to resume a partial download: resumeValidator picks what goes back in
 * If-Range, and continuesFrom checks that a 206 starts at the kept length.
 */
#include "platform/url_session/resume_validator.h"

#include <algorithm>
#include <charconv>

namespace lumora {

bool sendableValidator(std::string_view validator) {
  if (validator.empty()) return false;
  return std::none_of(validator.begin(), validator.end(),
                      [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

std::optional<std::string> resumeValidator(const HttpResponse& response) {
  auto encoding = headerValue(response.headers, "Content-Encoding");
  if (encoding && *encoding != "identity") return std::nullopt;
  auto tag = headerValue(response.headers, "ETag");
  // A weak tag (W/"…") fails starts_with and falls through to Last-Modified; a strong tag that
  // fails sendableValidator gives none, with no fallback.
  if (tag && tag->starts_with('"')) return sendableValidator(*tag) ? tag : std::nullopt;
  auto modified = headerValue(response.headers, "Last-Modified");
  if (modified && sendableValidator(*modified)) return modified;
  return std::nullopt;
}

bool continuesFrom(const HttpResponse& response, int64_t offset) {
  if (response.statusCode != 206) return false;
  auto range = headerValue(response.headers, "Content-Range");
  constexpr std::string_view kUnit = "bytes ";
  if (!range || !range->starts_with(kUnit)) return false;
  std::string_view rest = std::string_view(*range).substr(kUnit.size());
  int64_t first = -1;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), first);
  // from_chars stops at the first non-digit: "bytes 1000-1999/2000" leaves `end` on '-', while
  // "bytes 1000" leaves nothing after the number.
  return error == std::errc() && end != rest.data() + rest.size() && *end == '-' && first == offset;
}

}  // namespace lumora
