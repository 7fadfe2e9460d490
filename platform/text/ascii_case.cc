/*
 * Compares two texts byte by byte, lowering each side with std::tolower; texts of different
 * lengths are unequal because std::equal is given both ends.
 */
#include "platform/text/ascii_case.h"

#include <algorithm>
#include <cctype>

namespace lumora {

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace lumora
