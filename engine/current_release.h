#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/browser_installer.h"
#include "platform/error/error.h"

namespace lumora {

// Whether the bundle is the release the vendor signed as current: the evidence's manifest
// verifies under one of `trustedKeys`, has not expired at `now`, and names the bundle's version
// (its Info.plist's, which its seal holds too). So a process of the user's that drives the helper
// cannot bring back an older sealed release. Without evidence only a build that accepts
// unsigned update answers (`allowUnsigned`) goes on. Fails with BrowserBundleErrors::sealBroken
// naming why ("no release manifest", "release manifest not trusted", "release manifest
// expired", "version 1.0 is not the current release 2.5.0").
Result<void> checkCurrentRelease(const std::filesystem::path& bundle,
                                 const std::optional<ReleaseEvidence>& release,
                                 const std::vector<std::string>& trustedKeys, bool allowUnsigned,
                                 std::chrono::system_clock::time_point now);

}  // namespace lumora
