#include "platform/url_session/url_request.h"

#include <algorithm>
#include <cctype>

namespace lumora {

std::optional<std::string> headerValue(const HttpHeaders& headers, std::string_view name) {
  auto sameIgnoringCase = [](std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return std::tolower(static_cast<unsigned char>(x)) ==
             std::tolower(static_cast<unsigned char>(y));
    });
  };
  for (const auto& [key, value] : headers) {
    if (sameIgnoringCase(key, name)) return value;
  }
  return std::nullopt;
}

}  // namespace lumora
