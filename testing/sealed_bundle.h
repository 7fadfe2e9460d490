#pragma once

#include <filesystem>

namespace lumora::testing {

// Seals the bundle as the vendor would, with the repository's test key, which the builds of the
// tests trust (a test fails when the seal cannot be written).
void sealWithTestKey(const std::filesystem::path& bundle);

}  // namespace lumora::testing
