#pragma once

#include <string>

#include "app/shared/localizer.h"
#include "platform/error/error.h"

namespace lumora::console {

// What the console prints about a failed run: "Reason: " and the error's description, then, on a
// line of its own under it, the failure behind it when the description does not name it (the
// certificate, the proxy or the refused connection behind "cant get metadata"). The headings are
// in the language of `texts`, the descriptions English.
std::string failureReason(const Error& error, const Localizer& texts = Localizer());

}  // namespace lumora::console
