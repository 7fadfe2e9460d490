/*
 * Checks that readElfSection refuses headers whose sizes or offsets lie outside the file.
 * PatchedProgram copies a built job program into memory, where a case changes one header field,
 * and writes it back under a name of its own. The read must then fail with the case's reason. The
 * untouched program must still yield its information list, which shows that the limits do not
 * refuse a valid file.
 */
#include "platform/service_management/elf_sections.h"

#include <elf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/service_management/job_definition.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

// The job program with a part of its ELF headers changed.
class PatchedProgram {
 public:
  // copy_file fails when the file exists, so every case needs its own name; here the case's name
  // is used.
  explicit PatchedProgram(const fs::path& file) : file_(file) {
    fs::copy_file(LUMORA_TEST_JOB_PATH, file);
    std::ifstream in(file, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), {});
  }
  Elf64_Ehdr& header() { return *reinterpret_cast<Elf64_Ehdr*>(bytes_.data()); }
  Elf64_Shdr& section(const std::string& name) {
    // The section table is found through e_shoff of the unchanged bytes, so section() must be
    // called before any patch to the header.
    auto* sections = reinterpret_cast<Elf64_Shdr*>(bytes_.data() + header().e_shoff);
    const char* names = bytes_.data() + sections[header().e_shstrndx].sh_offset;
    for (int i = 0; i < header().e_shnum; ++i) {
      if (name == names + sections[i].sh_name) return sections[i];
    }
    // The case is marked failed, and the first entry is returned so the patch still has something
    // to write to.
    ADD_FAILURE() << "no section " << name;
    return sections[0];
  }
  void write() {
    std::ofstream(file_, std::ios::binary | std::ios::trunc)
        .write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
  }

 private:
  fs::path file_;
  std::vector<char> bytes_;
};

// The agent reads these headers as root from files it did not make: sizes and places that lie
// outside the file end in an error, never in a huge allocation.
TEST(ElfSectionsTest, HeadersThatPointOutsideTheFileAreRefused) {
  testing::ScratchDir scratch;
  struct Case {
    const char* name;
    std::function<void(PatchedProgram&)> patch;
    const char* reason;
  } cases[] = {
      {"a section as large as a disk",
       [](PatchedProgram& p) { p.section(kInfoPlistSection).sh_size = uint64_t{1} << 40; },
       "section __info_plist out of bounds"},
      {"a section past the end",
       [](PatchedProgram& p) { p.section(kInfoPlistSection).sh_offset = uint64_t{1} << 40; },
       "section __info_plist out of bounds"},
      {"section names as large as a disk",
       [](PatchedProgram& p) { p.section(".shstrtab").sh_size = ~uint64_t{0}; },
       "section names out of bounds"},
      {"a section table past the end",
       [](PatchedProgram& p) { p.header().e_shoff = ~uint64_t{0} - 8; }, "no usable section table"},
      {"more sections than any program has", [](PatchedProgram& p) { p.header().e_shnum = 60000; },
       "no usable section table"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The first two cases exceed the 1 MiB section cap or lie past the end. The third makes the
    // name table size 2^64-1. The fourth puts e_shoff past the file. The fifth exceeds
    // kMaxElfSections.
    PatchedProgram program(scratch / c.name);
    c.patch(program);
    program.write();
    auto section = readElfSection(scratch / c.name, kInfoPlistSection);
    ASSERT_FALSE(section);
    EXPECT_NE(section.error().localizedDescription().find(c.reason), std::string::npos)
        << section.error().localizedDescription();
  }
  // The limits must still accept a real program, so refusals come from the patches alone.
  auto intact = readElfSection(LUMORA_TEST_JOB_PATH, kInfoPlistSection);
  ASSERT_TRUE(intact) << intact.error().localizedDescription();
  EXPECT_NE(intact->find("<string>org.lumora.test.job</string>"), std::string::npos);
}

}  // namespace
}  // namespace lumora
