#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/error/error.h"

namespace lumora::package_builder {

// Writes `size` bytes of compressible pseudo-text (words and line breaks, reproducible from
// `seed`), or of pseudo-random bytes when `random`, to a new file, a block at a time: gigabyte
// files never sit in memory.
Result<void> writeFillerFile(const std::filesystem::path& file, uint64_t size, uint64_t seed,
                             bool random = false);

}  // namespace lumora::package_builder
