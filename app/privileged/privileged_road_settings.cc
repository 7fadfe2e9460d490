#include "app/privileged/privileged_road_settings.h"

#include "build_config.h"
#include "platform/environment/environment.h"

namespace lumora {

PrivilegedRoadSettings PrivilegedRoadSettings::standard(
    std::shared_ptr<AnalyticsSender> analytics) {
  std::filesystem::path tools = build_config::kPrivilegedToolsDirectory;
  return {
      .agent = AuthorizationAgentSettings::standard(tools / "lumora-privileged-agent",
                                                    system_root::get()),
      .helperDirectory = tools,
      .analytics = std::move(analytics),
      .localizedString = [](const std::string& key) { return key; },
  };
}

}  // namespace lumora
