#include "platform/service_management/elf_sections.h"

#include <elf.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace lumora {
namespace {

Error notElf(const std::filesystem::path& file, const std::string& why) {
  return PlatformError(error_domain::kCocoa, 259,
                       "The file " + file.string() + " is not a usable executable: " + why);
}

bool readAt(std::ifstream& in, uint64_t offset, void* into, size_t size) {
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(static_cast<char*>(into), static_cast<std::streamsize>(size));
  return static_cast<size_t>(in.gcount()) == size;
}

}  // namespace

Result<std::string> readElfSection(const std::filesystem::path& file, const std::string& name) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::unexpected(posixError(ENOENT));
  Elf64_Ehdr header;
  if (!readAt(in, 0, &header, sizeof(header)) ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
      header.e_ident[EI_DATA] != ELFDATA2LSB) {
    return std::unexpected(notElf(file, "not a 64-bit little-endian ELF file"));
  }
  if (header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shstrndx >= header.e_shnum) {
    return std::unexpected(notElf(file, "no usable section table"));
  }
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  if (!readAt(in, header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr))) {
    return std::unexpected(notElf(file, "truncated section table"));
  }
  const Elf64_Shdr& namesSection = sections[header.e_shstrndx];
  std::string names(namesSection.sh_size, '\0');
  if (!readAt(in, namesSection.sh_offset, names.data(), names.size())) {
    return std::unexpected(notElf(file, "truncated section names"));
  }
  for (const auto& section : sections) {
    if (section.sh_name >= names.size()) continue;
    if (std::strcmp(names.c_str() + section.sh_name, name.c_str()) != 0) continue;
    if (section.sh_type == SHT_NOBITS) break;
    std::string bytes(section.sh_size, '\0');
    if (!readAt(in, section.sh_offset, bytes.data(), bytes.size())) {
      return std::unexpected(notElf(file, "truncated section " + name));
    }
    // The section holds a C string: its terminating NUL is not part of the text.
    while (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
    return bytes;
  }
  return std::unexpected(notElf(file, "no section " + name));
}

}  // namespace lumora
