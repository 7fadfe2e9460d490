#pragma once

#include <curl/curl.h>

#include <memory>

namespace lumora {

// The process's connection cache: every transfer, of every session, shares its connections,
// TLS sessions and name look-ups, so the requests of a run to one host reuse one connection and
// one handshake. A transfer holds the cache it started with; closeIdleConnections starts a new
// one, and the old one closes its connections when its last transfer ends.
std::shared_ptr<CURLSH> curlConnectionCache();

}  // namespace lumora
