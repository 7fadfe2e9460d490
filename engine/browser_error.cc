/*
 * Gives each BrowserError a portable form whose domain prefixes its type name, and reads any
 * BrowserError's optional cause.
 */
#include "engine/browser_error.h"

#include <fmt/format.h>

namespace lumora {

PortableError BrowserError::portable() const {
  return {fmt::format("org.lumora.webinstaller.{}", typeName()), errorCode(), errorDescription()};
}

std::optional<Error> causeOf(const Error& error) {
  const auto* browserError = error.as<BrowserError>();
  return browserError ? browserError->cause() : std::nullopt;
}

}  // namespace lumora
