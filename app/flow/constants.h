#pragma once

#include <string>

#include "app/flow/processor_type.h"
#include "engine/product_constants.h"
#include "platform/url/url.h"

// The installer's own values; the names and paths that the helper shares are in
// engine/product_constants.h, in the same namespace.
namespace lumora::constants {

// The installer's application key: the latest-version path segment and analytics' AppKey.
inline constexpr const char* kAppKey = "5d1e7a2c-93b4-4c07-8e61-2f4a9b0c3d18";
// The disk-image build's application key.
inline constexpr const char* kFallbackDMGAppKey = "7b3f0e95-1c2d-4a6e-9f87-c04d5e6a2b91";

// The latest-version URL for a processor on the given update server: arm64 for APPLE_ARM,
// x64 otherwise.
Url latestVersionURL(ProcessorType processor, const std::string& updateServer);
// The text of the fallback disk-image URL (always arch=x64).
std::string fallbackDMGURLText(const std::string& updateServer);

// Layout values, in points.
inline constexpr int kCompanyLogoWidth = 400;
inline constexpr int kCompanyLogoTopPadding = 180;
inline constexpr int kWindowContentWidth = 800;
inline constexpr int kWindowContentHeight = 608;
inline constexpr int kCollapsedMainWindowHeight = 608;
inline constexpr int kOptionRowHeight = 37;
inline constexpr int kProgressScreenWindowHeight = 561;

}  // namespace lumora::constants
