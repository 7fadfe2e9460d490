#pragma once

#include <optional>

#include "engine/browser_install_errors.h"
#include "platform/error/error.h"

namespace lumora {

inline constexpr const char* kBrowserInstallErrorsDomain = "org.lumora.browserInstallErrors";

// What the engine sends for a BrowserInstallErrors value: its domain and errorCode, no
// description (the receiver rebuilds it).
PortableError makeInstallNSError(const BrowserInstallErrors& error);

// Rebuilds a BrowserInstallErrors value from what arrived: nothing for a foreign domain,
// cantDeserialize for a code without a payload-free case.
std::optional<BrowserInstallErrors> decodeInstallError(const PortableError& error);

}  // namespace lumora
