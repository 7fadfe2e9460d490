/*
 * Rejects JSON nested beyond a depth before handing it to nlohmann's parser, which then parses
 * without throwing.
 */
#include "app/network/bounded_json.h"

#include <algorithm>

namespace lumora {

// Counts bracket depth outside strings, skipping escaped characters and ignoring closers at depth
// zero. It stops once the limit is passed: "[[1]]" gives 2, and with limit 1 it returns 2 at the
// second bracket.
size_t jsonNestingDepth(std::string_view text, size_t limit) {
  size_t depth = 0;
  size_t deepest = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;  // the escaped character never ends the string
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > limit) return deepest;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

nlohmann::json parseBoundedJson(std::string_view text, size_t maximumDepth) {
  if (jsonNestingDepth(text, maximumDepth) > maximumDepth) {
    // Over-deep and malformed text both yield a discarded value, so callers test is_discarded
    // rather than catch.
    return nlohmann::json(nlohmann::json::value_t::discarded);
  }
  return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

}  // namespace lumora
