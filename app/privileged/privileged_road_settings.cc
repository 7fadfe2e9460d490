/*
 * Builds the privileged road's settings from the run's locations. The road is an agent road whose
 * helper program is found in the privileged tools folder and which installs under the system root.
 */
#include "app/privileged/privileged_road_settings.h"

#include "app/privileged/agent_privileged_road.h"

namespace lumora {

PrivilegedRoadSettings PrivilegedRoadSettings::from(const Locations& locations,
                                                    std::shared_ptr<AnalyticsSender> analytics,
                                                    Localizer texts) {
  // The localizer is captured by value into the lambda, so the settings carry their own localizer
  // and the caller's Localizer need not outlive them.
  return {
      .road = std::make_shared<AgentPrivilegedRoad>(AuthorizationAgentSettings::standard(
          locations.privilegedToolsFolder / "lumora-privileged-agent", locations.systemRoot)),
      .locations = locations,
      .analytics = std::move(analytics),
      .localizedString = [texts =
                              std::move(texts)](const std::string& key) { return texts.text(key); },
  };
}

}  // namespace lumora
