#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/flow/more_checkbox_state.h"

namespace lumora {

// The option rows' states.
namespace runtime_config {

inline constexpr MoreCheckboxState kImportSettings = MoreCheckboxState::hidden;
inline constexpr MoreCheckboxState kRunAtStartup = MoreCheckboxState::hidden;
inline constexpr MoreCheckboxState kSetAsDefaultBrowser = MoreCheckboxState::visibleAndOnByDefault;
inline constexpr MoreCheckboxState kAddToDock = MoreCheckboxState::visibleAndOnByDefault;

// The option rows in the order in which the main window applies them.
inline constexpr std::array<MoreCheckboxState, 4> kOptionRows = {kImportSettings, kRunAtStartup,
                                                                 kSetAsDefaultBrowser, kAddToDock};

// The main window's height with "More" open: 608 + 37 per visible option row.
int expandedWindowHeight();
int expandedWindowHeight(const std::array<MoreCheckboxState, 4>& rows);

}  // namespace runtime_config

}  // namespace lumora
