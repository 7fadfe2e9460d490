#pragma once

#include <string_view>

namespace lumora {

// The text without the ASCII white space (space, tab, line feed, carriage return, form feed,
// vertical tab) at its start and end.
inline std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\r\f\v";
  auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace lumora
