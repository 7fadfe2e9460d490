#pragma once

#include <string>

#include "platform/error/error.h"

namespace lumora::console {

// What the console prints about a failed run: "Reason: " and the error's description, then, on a
// line of its own under it, the failure behind it when the description does not name it (the
// certificate, the proxy or the refused connection behind "cant get metadata").
std::string failureReason(const Error& error);

}  // namespace lumora::console
