/*
 * Turns errors into PlatformError values. localizedDescription falls back to a generic sentence
 * built from the domain and code when no description came with the error. The posixError overloads
 * put std::strerror's text after an optional context.
 */
#include "platform/error/error.h"

#include <fmt/format.h>

#include <cstring>

namespace lumora {

std::string PlatformError::localizedDescription() const {
  if (!fields_.description.empty()) return fields_.description;
  return fmt::format("The operation couldn’t be completed. ({} error {}.)", fields_.domain,
                     fields_.code);
}

Error posixError(int errnum, std::string_view context) {
  if (context.empty()) return PlatformError(error_domain::kPosix, errnum, std::strerror(errnum));
  return PlatformError(error_domain::kPosix, errnum,
                       fmt::format("{}: {}", context, std::strerror(errnum)));
}

Error posixError(const std::error_code& code) {
  // Generic and system categories hold errno values here, so they take the POSIX domain and
  // strerror text; other categories keep their own name as domain.
  if (code.category() == std::generic_category() || code.category() == std::system_category()) {
    return posixError(code.value());
  }
  return PlatformError(code.category().name(), code.value(), code.message());
}

}  // namespace lumora
