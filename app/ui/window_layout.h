#pragma once

#include <array>

#include "app/flow/installer_options.h"

// The main window's layout and the presentation of the "More" section's option rows. Header
// only: the windowed application's views read it.
namespace lumora::window_layout {

// Layout values, in points.
inline constexpr int kCompanyLogoWidth = 400;
inline constexpr int kCompanyLogoTopPadding = 180;
inline constexpr int kWindowContentWidth = 800;
inline constexpr int kWindowContentHeight = 608;
inline constexpr int kCollapsedMainWindowHeight = 608;
inline constexpr int kOptionRowHeight = 37;
inline constexpr int kProgressScreenWindowHeight = 561;

// The option rows' presentation, as the options table says.
inline constexpr MoreCheckboxState kImportSettings =
    describe(InstallerOption::importSettings).presentation;
inline constexpr MoreCheckboxState kRunAtStartup =
    describe(InstallerOption::openAtLogin).presentation;
inline constexpr MoreCheckboxState kSetAsDefaultBrowser =
    describe(InstallerOption::setAsDefaultBrowser).presentation;
inline constexpr MoreCheckboxState kAddToDock = describe(InstallerOption::addToDock).presentation;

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

}  // namespace lumora::window_layout
