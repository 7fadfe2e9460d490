#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace lumora {

// "2026-12-31T23:59:59Z" (RFC 3339 in UTC, whole seconds) of a moment, and back; a text in any
// other form is nothing.
std::string rfc3339(std::chrono::system_clock::time_point moment);
std::optional<std::chrono::system_clock::time_point> parseRfc3339(std::string_view text);

}  // namespace lumora
