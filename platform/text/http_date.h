#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace lumora {

// The moment an HTTP date names (Retry-After, Last-Modified), in any of the three forms a
// recipient must accept: "Sun, 06 Nov 1994 08:49:37 GMT", the obsolete "Sunday, 06-Nov-94
// 08:49:37 GMT" and "Sun Nov  6 08:49:37 1994". Month and day names are English whatever the
// process's locale; any other text is nothing.
std::optional<std::chrono::system_clock::time_point> parseHttpDate(std::string_view text);

}  // namespace lumora
