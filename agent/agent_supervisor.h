#pragma once

#include <functional>

#include "platform/service_management/service_locations.h"

namespace lumora {

// Runs the agent in a child process and stays behind it, so that what the agent blessed does not
// outlive it however it ends. The agent reports on `reports` a line "+<label>" for each job it
// blessed and "-<label>" for each it removed. When it exits, its status is the supervisor's; when
// it is killed instead, the supervisor removes what it had blessed and not removed (the helper
// copy, the job file, the socket) and ends with status 1. A helper that is still at work finishes
// on its own: its connection is its client's, not the agent's.
int superviseAgent(const ServiceLocations& locations,
                   const std::function<int(int reports)>& runAgent);

}  // namespace lumora
