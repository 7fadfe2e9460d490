#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumora::console {

// The console's texts are UTF-8 in every language, and a terminal gives a character one column,
// two (the wide characters of Chinese, Japanese and Korean) or none (a mark combined with the
// one before it). Decoded and measured here, without the C library's locale, which the user's
// language need not have.

// The code points of a UTF-8 text; a byte that starts no valid sequence stands for itself.
std::vector<char32_t> codePoints(std::string_view utf8);

// The columns a text takes on a terminal.
int displayWidth(std::string_view utf8);

// The text cut to at most `columns` columns, between characters.
std::string fittedToWidth(std::string_view utf8, int columns);

// The text followed by blanks up to `columns` columns (none when it is that wide already).
std::string paddedToWidth(std::string_view utf8, int columns);

// The lower-case letter of a letter of the Latin, Greek and Cyrillic scripts; any other
// character as it is (the other scripts have no case).
char32_t foldedCase(char32_t character);

}  // namespace lumora::console
