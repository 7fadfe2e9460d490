#pragma once

#include <string_view>

#include "platform/error/error.h"

namespace lumora {

// An errno value of a file operation as a POSIX-domain error whose description names what was
// done to which path, e.g. "Couldn't copy /a/b: Permission denied".
Error fileError(int errnum, std::string_view operation, std::string_view path);

}  // namespace lumora
