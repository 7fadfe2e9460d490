#pragma once

#include <curl/curl.h>

#include <string>

#include "platform/url_session/network_settings.h"

namespace lumora {

// The network settings applied to a transfer:
// - the trusted authorities replace the system's bundle (file) or join it (folder), so that a
//   company's authority or a TLS-inspecting proxy can be trusted;
// - the user's proxy exemptions are kept as they are; without them loopback is exempt;
// - the proxy may ask for any authentication scheme libcurl offers.
void applyNetworkSettings(CURL* handle, const NetworkSettings& settings);

// The User-Agent set with setApplicationUserAgent; empty until then.
std::string applicationUserAgent();

}  // namespace lumora
