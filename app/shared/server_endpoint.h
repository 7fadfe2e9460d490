#pragma once

#include <string>

namespace lumora {

// A server's base URL (trailing slashes dropped) followed by a path and query.
std::string serverEndpoint(const std::string& server, const std::string& pathAndQuery);

}  // namespace lumora
