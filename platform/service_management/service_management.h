#pragma once

#include <filesystem>
#include <string>

#include "platform/authorization/authorization_services.h"
#include "platform/error/error.h"
#include "platform/service_management/service_management_error.h"

// Installing and removing a privileged helper job, done by the agent behind an authorization
// (see authorization_services.h and agent/privileged_agent.h).
namespace lumora {

// Installs the helper tool of that label as its root job and loads it: its service socket (see
// service_locations.h) then starts it on the first connection. The agent takes the helper of
// that name from its own folder, and only one it trusts.
Result<void> blessJob(const std::string& label, AuthorizationRef authorization);

// Stops the job's program if it runs, unloads the job and deletes the helper tool, its job
// definition and its socket. Returns once all of that is done.
Result<void> removeJob(const std::string& label, AuthorizationRef authorization);

}  // namespace lumora
