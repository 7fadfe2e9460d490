#include "app/privileged/privileged_road_settings.h"

namespace lumora {

PrivilegedRoadSettings PrivilegedRoadSettings::from(const Locations& locations,
                                                    std::shared_ptr<AnalyticsSender> analytics) {
  return {
      .agent = AuthorizationAgentSettings::standard(
          locations.privilegedToolsFolder / "lumora-privileged-agent",
          std::filesystem::absolute(locations.systemRoot)),
      .analytics = std::move(analytics),
      .localizedString = [](const std::string& key) { return key; },
  };
}

}  // namespace lumora
