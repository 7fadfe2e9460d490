#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/privileged/privileged_road.h"
#include "app/shared/analytics_sender.h"
#include "app/shared/localizer.h"
#include "platform/environment/locations.h"

namespace lumora {

// What the coordinator's privileged road works with.
struct PrivilegedRoadSettings {
  // The authorization, the blessing and the helper connection; without one only the direct
  // road can be taken.
  std::shared_ptr<PrivilegedRoad> road;
  // The locations of the run, as the composition root resolved them: both roads install under
  // their system root.
  Locations locations;
  std::shared_ptr<AnalyticsSender> analytics;
  // The text of a localized string's key; the key itself where no table has it.
  std::function<std::string(const std::string& key)> localizedString;

  // The agent's road (lumora-privileged-agent and the helper tool from the privileged tools
  // folder) under the locations' system root (absolute, as the composition root resolved it),
  // speaking the language of `texts` (the user's).
  static PrivilegedRoadSettings from(const Locations& locations,
                                     std::shared_ptr<AnalyticsSender> analytics, Localizer texts);
};

}  // namespace lumora
