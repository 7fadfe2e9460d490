#pragma once

#include <curl/curl.h>

namespace lumora {

// What the transfers of the process share: TLS sessions, so that a new connection to a host
// that was met before resumes its session instead of a full handshake, and name look-ups. Not
// the connections themselves: every transfer runs on a thread of its own, and libcurl does not
// support sharing connections between concurrent threads (the handle pool keeps them instead).
// It belongs to the platform layer and is never destroyed.
CURLSH* curlConnectionCache();

}  // namespace lumora
