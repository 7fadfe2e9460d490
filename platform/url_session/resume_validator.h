#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/url_session/url_request.h"

namespace lumora {

// The validator a resumed download sends in If-Range: the answer's strong ETag, else its
// Last-Modified. None for a weak ETag alone (If-Range takes no weak one) and for an encoded
// body, whose byte ranges count bytes that were never written to the file.
// A validator with a control character in it (a bare CR, a line break) is none: sent back in a
// request header it would let the server write headers of its own.
std::optional<std::string> resumeValidator(const HttpResponse& response);

// Whether the validator can go back in a request header as it is: not empty, no control
// character.
bool sendableValidator(std::string_view validator);

// Whether `response` carries the rest of a body from `offset` on: a 206 whose Content-Range
// starts there. Anything else (a 200 with the whole body, a range elsewhere) starts over.
bool continuesFrom(const HttpResponse& response, int64_t offset);

}  // namespace lumora
