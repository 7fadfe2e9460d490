#pragma once

#include <filesystem>
#include <string>

#include "platform/error/error.h"

namespace lumora {

// The largest section, and the most sections, that are read: the helper's property lists are a
// few hundred bytes, and the agent reads files as root that it has not made.
inline constexpr uint64_t kMaxElfSectionBytes = 1 << 20;
inline constexpr uint16_t kMaxElfSections = 4096;

// The bytes of the named section of a 64-bit little-endian ELF file (what the helper embeds its
// property lists in), read with pread from an open file. Fails when the file cannot be read, is
// not such an ELF file, names places outside itself, has no section of that name, or one larger
// than the limit. `name` of the file is for the messages.
Result<std::string> readElfSection(int fd, const std::filesystem::path& file,
                                   const std::string& section);
Result<std::string> readElfSection(const std::filesystem::path& file, const std::string& section);

}  // namespace lumora
