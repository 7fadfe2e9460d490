#pragma once

#include "app/privileged/privileged_road.h"
#include "platform/authorization/authorization_services.h"

namespace lumora {

// The privileged road of this system: the authorization starts the privileged agent (through
// pkexec unless the installer runs as root), which blesses the helper tool lying beside it
// under the agent's system root; the connection goes to the helper's service socket there.
class AgentPrivilegedRoad final : public PrivilegedRoad {
 public:
  static constexpr const char* kHelperLabel = "org.lumora.webinstaller.helper";
  static constexpr const char* kBlessRight = "com.apple.ServiceManagement.blesshelper";

  explicit AgentPrivilegedRoad(AuthorizationAgentSettings agent) : agent_(std::move(agent)) {}

  Result<std::unique_ptr<HelperAuthorization>> authorize(const std::string& prompt) override;
  std::unique_ptr<XpcConnection> connectToHelper() override;

 private:
  const AuthorizationAgentSettings agent_;
};

}  // namespace lumora
