#pragma once

#include <functional>
#include <string_view>

namespace lumora {

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool isValidUtf8(std::string_view text);

// White space and line breaks as Unicode defines them (spaces, tabs, line and paragraph
// separators, no-break spaces…).
bool isWhitespaceOrNewline(char32_t c);

// `text` without the leading and trailing characters that `trim` accepts, read as UTF-8. A byte
// that does not decode counts as a character that is not trimmed.
std::string_view trimmed(std::string_view text,
                         const std::function<bool(char32_t)>& trim = isWhitespaceOrNewline);

}  // namespace lumora
