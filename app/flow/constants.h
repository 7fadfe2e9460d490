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
// The processor as the vendor's answers and manifests name it: "arm64" or "x64".
const char* archName(ProcessorType processor);

}  // namespace lumora::constants
