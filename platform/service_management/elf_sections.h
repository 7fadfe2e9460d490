#pragma once

#include <filesystem>
#include <string>

#include "platform/error/error.h"

namespace lumora {

// The bytes of the named section of a 64-bit little-endian ELF file (what the helper embeds its
// property lists in). Fails when the file cannot be read, is not such an ELF file, or has no
// section of that name.
Result<std::string> readElfSection(const std::filesystem::path& file, const std::string& name);

}  // namespace lumora
