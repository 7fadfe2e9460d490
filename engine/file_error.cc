/*
 * Builds only the "Couldn't <operation> <path>" text; the errno goes unchanged to posixError.
 */
#include "engine/file_error.h"

#include <fmt/format.h>

#include <cstring>

namespace lumora {

Error fileError(int errnum, std::string_view operation, std::string_view path) {
  return posixError(errnum, fmt::format("Couldn't {} {}", operation, path));
}

}  // namespace lumora
