#pragma once

#include <filesystem>

#include "platform/error/error.h"

namespace lumora {

// Whether every symbolic link in the bundle stays inside it: a link is accepted when its text is
// relative and, followed the way the kernel follows it (links inside the bundle followed in turn,
// the bundle's top taken as the root), it never leaves the bundle. A link that leaves (an
// absolute text, too many "..", a chain of links that leads out or loops) would let whatever it
// points to be installed as part of the browser. The first such link fails with EPERM and a
// message naming it.
Result<void> checkBundleLinksStayInside(const std::filesystem::path& bundle);

}  // namespace lumora
