/*
 * Reads one named section from a 64-bit little-endian ELF file. The header is checked first, then
 * the section table is bounds-checked and read, then the section-name table. The first section
 * whose name matches is then bounds-checked and returned with its trailing NULs removed. All reads
 * use pread, so the descriptor's position is never moved. Every size taken from the file is capped
 * or checked against the file's size before anything is allocated.
 */
#include "platform/service_management/elf_sections.h"

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "platform/filesystem/unique_fd.h"

namespace lumora {
namespace {

// Every format failure shares this domain and code; only the reason text tells them apart, which
// the tests rely on.
Error notElf(const std::filesystem::path& file, const std::string& why) {
  return PlatformError(error_domain::kCocoa, 259,
                       "The file " + file.string() + " is not a usable executable: " + why);
}

// Reads exactly `size` bytes at `offset`; false when the file ends before.
bool readAt(int fd, uint64_t offset, void* into, size_t size) {
  size_t done = 0;
  while (done < size) {
    ssize_t got = ::pread(fd, static_cast<char*>(into) + done, size - done,
                          static_cast<off_t>(offset + done));
    // An interrupted read is retried. A return of 0 (end of file) or any other error gives false.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    done += static_cast<size_t>(got);
  }
  return true;
}

// Whether [offset, offset + size) lies inside a file of `fileSize` bytes.
bool inside(uint64_t offset, uint64_t size, uint64_t fileSize) {
  // The offset is checked first and then the size against what remains, so offset + size is never
  // computed and cannot wrap. For example, offset 2^64-8 with size 16 would wrap to 8 and pass a
  // naive sum, but here it fails the first test.
  return offset <= fileSize && size <= fileSize - offset;
}

}  // namespace

Result<std::string> readElfSection(int fd, const std::filesystem::path& file,
                                   const std::string& name) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return std::unexpected(posixError(errno));
  const uint64_t fileSize = static_cast<uint64_t>(st.st_size);
  Elf64_Ehdr header;
  if (!readAt(fd, 0, &header, sizeof(header)) ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
      header.e_ident[EI_DATA] != ELFDATA2LSB) {
    return std::unexpected(notElf(file, "not a 64-bit little-endian ELF file"));
  }
  if (header.e_shentsize != sizeof(Elf64_Shdr) || header.e_shnum > kMaxElfSections ||
      header.e_shstrndx >= header.e_shnum ||
      !inside(header.e_shoff, uint64_t{header.e_shnum} * sizeof(Elf64_Shdr), fileSize)) {
    return std::unexpected(notElf(file, "no usable section table"));
  }
  std::vector<Elf64_Shdr> sections(header.e_shnum);
  if (!readAt(fd, header.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr))) {
    return std::unexpected(notElf(file, "truncated section table"));
  }
  const Elf64_Shdr& namesSection = sections[header.e_shstrndx];
  // The name table is capped at kMaxElfSectionBytes before its string is allocated.
  if (namesSection.sh_size > kMaxElfSectionBytes ||
      !inside(namesSection.sh_offset, namesSection.sh_size, fileSize)) {
    return std::unexpected(notElf(file, "section names out of bounds"));
  }
  std::string names(namesSection.sh_size, '\0');
  if (!readAt(fd, namesSection.sh_offset, names.data(), names.size())) {
    return std::unexpected(notElf(file, "truncated section names"));
  }
  for (const auto& section : sections) {
    // A name offset past the table is skipped rather than read.
    if (section.sh_name >= names.size()) continue;
    // std::string keeps a NUL after its last byte, so strcmp stops inside the buffer even when the
    // last name is unterminated.
    if (std::strcmp(names.c_str() + section.sh_name, name.c_str()) != 0) continue;
    // A SHT_NOBITS section has no bytes in the file, so it ends the search with the "no section"
    // error.
    if (section.sh_type == SHT_NOBITS) break;
    if (section.sh_size > kMaxElfSectionBytes ||
        !inside(section.sh_offset, section.sh_size, fileSize)) {
      return std::unexpected(notElf(file, "section " + name + " out of bounds"));
    }
    std::string bytes(section.sh_size, '\0');
    if (!readAt(fd, section.sh_offset, bytes.data(), bytes.size())) {
      return std::unexpected(notElf(file, "truncated section " + name));
    }
    // The section holds a C string: its terminating NUL is not part of the text.
    while (!bytes.empty() && bytes.back() == '\0') bytes.pop_back();
    return bytes;
  }
  return std::unexpected(notElf(file, "no section " + name));
}

// Opens the file read-only and leaves the work to the descriptor overload.
Result<std::string> readElfSection(const std::filesystem::path& file, const std::string& name) {
  UniqueFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd) return std::unexpected(posixError(errno));
  return readElfSection(fd.get(), file, name);
}

}  // namespace lumora
