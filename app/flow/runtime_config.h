#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/flow/more_checkbox_state.h"

namespace lumora {

// The three environment flags, read once when the installer starts.
struct RuntimeFlags {
  bool skipOnDiskCache = false;           // DOWNLOADER_SKIP_ON_DISK_CACHE
  bool forceNonAdmin = false;             // INSTALLER_FORCE_NON_ADMIN
  bool skipExistingVersionCheck = false;  // INSTALLER_SKIP_VERSION_CHECK
};

// Run-time configuration: the environment flags and the option rows' states.
namespace runtime_config {

// Reads the flags through `getenv` (the process environment by default); a flag is on only
// when its variable's value is exactly "true".
RuntimeFlags readFlags(const std::function<const char*(const char*)>& getenv = nullptr);

inline constexpr MoreCheckboxState kImportSettings = MoreCheckboxState::hidden;
inline constexpr MoreCheckboxState kRunAtStartup = MoreCheckboxState::hidden;
inline constexpr MoreCheckboxState kSetAsDefaultBrowser =
    MoreCheckboxState::visible_and_on_by_default;
inline constexpr MoreCheckboxState kAddToDock = MoreCheckboxState::visible_and_on_by_default;

// The option rows in the order in which the main window applies them.
inline constexpr std::array<MoreCheckboxState, 4> kOptionRows = {kImportSettings, kRunAtStartup,
                                                                 kSetAsDefaultBrowser, kAddToDock};

// The main window's height with "More" open: 608 + 37 per visible option row.
int expandedWindowHeight();
int expandedWindowHeight(const std::array<MoreCheckboxState, 4>& rows);

}  // namespace runtime_config

}  // namespace lumora
