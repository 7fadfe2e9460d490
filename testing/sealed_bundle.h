#pragma once

#include <filesystem>

#include "engine/browser_installer.h"

namespace lumora::testing {

// Seals the bundle as the vendor would, with the repository's test key, which the builds of the
// tests trust (a test fails when the seal cannot be written).
void sealWithTestKey(const std::filesystem::path& bundle);

// The signed release manifest that names the bundle's version as the current release (valid for
// an hour), signed with the test key: what the update answer gives the helper's request.
ReleaseEvidence releaseEvidenceFor(const std::filesystem::path& bundle);

}  // namespace lumora::testing
