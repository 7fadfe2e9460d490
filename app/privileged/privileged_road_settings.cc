#include "app/privileged/privileged_road_settings.h"

#include "platform/environment/environment.h"

namespace lumora {

PrivilegedRoadSettings PrivilegedRoadSettings::fromToolsFolder(
    const std::filesystem::path& tools, std::shared_ptr<AnalyticsSender> analytics) {
  return {
      .agent = AuthorizationAgentSettings::standard(tools / "lumora-privileged-agent",
                                                    std::filesystem::absolute(system_root::get())),
      .analytics = std::move(analytics),
      .localizedString = [](const std::string& key) { return key; },
  };
}

}  // namespace lumora
