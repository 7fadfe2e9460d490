#pragma once

#include <array>

// The main window's layout and the presentation of the "More" section's option rows. Header
// only: the windowed application's views read it.
namespace lumora {

// How an option row of the main window's "More" section is presented.
enum class MoreCheckboxState {
  visibleAndOnByDefault,
  visibleAndOffByDefault,
  hidden,
};

namespace window_layout {

// Layout values, in points.
inline constexpr int kCompanyLogoWidth = 400;
inline constexpr int kCompanyLogoTopPadding = 180;
inline constexpr int kWindowContentWidth = 800;
inline constexpr int kWindowContentHeight = 608;
inline constexpr int kCollapsedMainWindowHeight = 608;
inline constexpr int kOptionRowHeight = 37;
inline constexpr int kProgressScreenWindowHeight = 561;

// The option rows' presentation.
inline constexpr MoreCheckboxState kImportSettings = MoreCheckboxState::hidden;
inline constexpr MoreCheckboxState kRunAtStartup = MoreCheckboxState::hidden;
inline constexpr MoreCheckboxState kSetAsDefaultBrowser = MoreCheckboxState::visibleAndOnByDefault;
inline constexpr MoreCheckboxState kAddToDock = MoreCheckboxState::visibleAndOnByDefault;

// The option rows in the order in which the main window applies them.
inline constexpr std::array<MoreCheckboxState, 4> kOptionRows = {kImportSettings, kRunAtStartup,
                                                                 kSetAsDefaultBrowser, kAddToDock};

// The main window's height with "More" open: the collapsed height and one row height per
// visible option row.
constexpr int expandedWindowHeight(const std::array<MoreCheckboxState, 4>& rows = kOptionRows) {
  int height = kCollapsedMainWindowHeight;
  for (auto row : rows) {
    if (row != MoreCheckboxState::hidden) height += kOptionRowHeight;
  }
  return height;
}

}  // namespace window_layout
}  // namespace lumora
