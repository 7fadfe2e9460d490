#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/shared/analytics_sender.h"
#include "platform/authorization/authorization_services.h"
#include "platform/environment/locations.h"

namespace lumora {

// What the coordinator's privileged road works with.
struct PrivilegedRoadSettings {
  // How the privileged agent is started (pkexec unless the installer runs as root), and the
  // system root under which the helper is installed and its socket lies. The agent blesses the
  // helper tool that lies beside it.
  AuthorizationAgentSettings agent;
  std::shared_ptr<AnalyticsSender> analytics;
  // The text of a localized string's key; the key itself where no table has it.
  std::function<std::string(const std::string& key)> localizedString;

  // The agent (lumora-privileged-agent) and the helper tool from the privileged tools folder,
  // under the system root made absolute (the agent runs elsewhere); the English texts.
  static PrivilegedRoadSettings from(const Locations& locations,
                                     std::shared_ptr<AnalyticsSender> analytics);
};

}  // namespace lumora
