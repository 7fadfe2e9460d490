/*
 * Client side of blessing and removing helper jobs. Each call checks the label, sends a
 * tab-separated line to the privileged agent through askAgent and turns the reply into a Result.
 */
#include "platform/service_management/service_management.h"

#include <sstream>
#include <vector>

namespace lumora {
namespace {

// The label travels as one tab-separated field of a single line, so an empty label, or one holding
// a tab or newline, would break the framing.
bool fitsOneField(const std::string& text) {
  return !text.empty() && text.find_first_of("\t\n") == std::string::npos;
}

Result<void> request(AuthorizationRef authorization, const std::string& line) {
  auto reply = askAgent(authorization, line);
  // A failed exchange with the agent carries the authorization status as its error code.
  if (reply.status != authorization_status::kSuccess) {
    return std::unexpected(PlatformError(kServiceManagementErrorDomain, reply.status,
                                         "The privileged agent is not available"));
  }
  if (reply.line == "ok") return {};
  std::vector<std::string> parts;
  std::stringstream stream(reply.line);
  std::string part;
  while (std::getline(stream, part, '\t')) parts.push_back(part);
  // A reply of the form error, domain, code, message is rebuilt as that error; a code that does
  // not parse stays 0.
  if (parts.size() == 4 && parts[0] == "error") {
    int64_t code = 0;
    try {
      code = std::stoll(parts[2]);
    } catch (const std::exception&) {
    }
    return std::unexpected(PlatformError(parts[1], code, parts[3]));
  }
  // Any other reply is a protocol error that keeps the raw line.
  return std::unexpected(PlatformError(kServiceManagementErrorDomain, EPROTO,
                                       "Unexpected answer of the privileged agent: " + reply.line));
}

}  // namespace

Result<void> blessJob(const std::string& label, AuthorizationRef authorization) {
  if (!fitsOneField(label)) {
    return std::unexpected(PlatformError(kServiceManagementErrorDomain, EINVAL,
                                         "The label cannot be sent to the agent"));
  }
  return request(authorization, "bless\t" + label);
}

Result<void> removeJob(const std::string& label, AuthorizationRef authorization) {
  if (!fitsOneField(label)) {
    return std::unexpected(PlatformError(kServiceManagementErrorDomain, EINVAL,
                                         "The label cannot be sent to the agent"));
  }
  return request(authorization, "remove\t" + label);
}

}  // namespace lumora
