#pragma once

#include <string>
#include <string_view>

#include "app/flow/server_config.h"

namespace lumora {

// The command-line options with which both installers point at other servers, each followed by
// a URL: "--servers" (update, analytics and attribution at once), "--update-server",
// "--analytics-server", "--tessera-server".
bool isServerOption(std::string_view option);

// Puts the URL of such an option into the servers; a later option overrides an earlier one.
void applyServerOption(std::string_view option, const std::string& url, ServerConfig& servers);

// Their lines of a usage text.
inline constexpr const char* kServerOptionsUsage =
    "  --servers URL           base URL of the update, analytics and attribution servers\n"
    "  --update-server URL     base URL of the update server\n"
    "  --analytics-server URL  base URL of the analytics server\n"
    "  --tessera-server URL    base URL of the attribution server\n";

}  // namespace lumora
