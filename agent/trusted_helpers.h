#pragma once

#include <string>
#include <vector>

namespace lumora {

// The SHA-256 digests of the helper tools this agent may bless under a label: the stand-in for
// the code-signing requirement that the system checks. Written into each agent program at build
// time from the helper built beside it (cmake/WriteTrustedHelpers.cmake).
std::vector<std::string> trustedHelperDigests(const std::string& label);

}  // namespace lumora
