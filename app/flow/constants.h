#pragma once

#include <string>

#include "app/flow/processor_type.h"
#include "app/network/vendor_endpoints.h"
#include "engine/product_constants.h"
#include "platform/url/url.h"

// The installer's own values; the names and paths that the helper shares are in
// engine/product_constants.h, the vendor's keys and endpoints in app/network/vendor_endpoints.h,
// all in the same namespace.
namespace lumora::constants {

// The latest-version URL for a processor on the given update server: arm64 for APPLE_ARM,
// x64 otherwise.
Url latestVersionURL(ProcessorType processor, const std::string& updateServer);

// Layout values, in points.
inline constexpr int kCompanyLogoWidth = 400;
inline constexpr int kCompanyLogoTopPadding = 180;
inline constexpr int kWindowContentWidth = 800;
inline constexpr int kWindowContentHeight = 608;
inline constexpr int kCollapsedMainWindowHeight = 608;
inline constexpr int kOptionRowHeight = 37;
inline constexpr int kProgressScreenWindowHeight = 561;

}  // namespace lumora::constants
