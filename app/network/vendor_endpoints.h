#pragma once

#include <string>

#include "app/shared/server_endpoint.h"

// The vendor's update-server endpoints and the installer's keys on them.
namespace lumora {

namespace constants {

// The installer's application key: the latest-version path segment and analytics' AppKey.
inline constexpr const char* kAppKey = "5d1e7a2c-93b4-4c07-8e61-2f4a9b0c3d18";
// The disk-image build's application key.
inline constexpr const char* kFallbackDMGAppKey = "7b3f0e95-1c2d-4a6e-9f87-c04d5e6a2b91";

// The text of the latest-version URL of `appKey` for an architecture ("x64", "arm64").
std::string latestVersionURLText(const std::string& updateServer, const char* appKey,
                                 const char* arch);
// The text of the fallback disk-image URL (always arch=x64).
std::string fallbackDMGURLText(const std::string& updateServer);

}  // namespace constants

}  // namespace lumora
