#pragma once

#include <curl/curl.h>

namespace lumora {

// What the transfers of the process share beyond the transfer loop's connections: TLS sessions,
// so that a new connection to a host that was met before resumes its session instead of a full
// handshake, and name look-ups. It belongs to the platform layer and is never destroyed.
CURLSH* curlShare();

}  // namespace lumora
