#pragma once

namespace lumora {

// The error domain of blessing and removing helper jobs, on both sides of the agent.
inline constexpr const char* kServiceManagementErrorDomain = "org.lumora.ServiceManagement";

}  // namespace lumora
