#pragma once

#include <optional>
#include <string>

#include "platform/error/error.h"
#include "platform/url/url.h"

namespace lumora {

// The bundle's identifier, or nothing when it has none; fails with noBundle when no bundle
// is there.
Result<std::optional<std::string>> browserBundleIdentifier(const Url& bundleURL);

// The short version string of the browser bundle at the URL, after checking that it is the
// browser (identifier compared case-insensitively); fails with the BrowserBundleErrors case of
// the first check that does not hold.
Result<std::string> validatedBrowserVersion(const Url& bundleURL);

}  // namespace lumora
