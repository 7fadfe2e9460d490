/*
 * Looks up a header by name ignoring ASCII case, returning the first match's value or none.
 */
#include "platform/url_session/url_request.h"

#include "platform/text/ascii_case.h"

namespace lumora {

std::optional<std::string> headerValue(const HttpHeaders& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (equalsIgnoringAsciiCase(key, name)) return value;
  }
  return std::nullopt;
}

}  // namespace lumora
