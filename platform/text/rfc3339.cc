/*
 * Formats a moment as UTC text with strftime, and parses the same fixed pattern back with strptime
 * and timegm.
 */
#include "platform/text/rfc3339.h"

#include <ctime>

namespace lumora {

std::string rfc3339(std::chrono::system_clock::time_point moment) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  std::tm utc{};
  ::gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

std::optional<std::chrono::system_clock::time_point> parseRfc3339(std::string_view text) {
  // The pattern always yields 20 characters, as in "2026-12-31T23:59:59Z"; offsets and fractions
  // change the length and are refused here.
  if (text.size() != 20) return std::nullopt;
  std::tm utc{};
  std::string copy(text);
  const char* end = ::strptime(copy.c_str(), "%Y-%m-%dT%H:%M:%SZ", &utc);
  if (!end || *end != '\0') return std::nullopt;
  std::time_t seconds = ::timegm(&utc);
  if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
  return std::chrono::system_clock::from_time_t(seconds);
}

}  // namespace lumora
