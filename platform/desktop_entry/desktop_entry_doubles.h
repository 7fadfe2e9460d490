#pragma once

#include <filesystem>
#include <string>

// For tests: what a desktop reads back from an entry's file.
namespace lumora::testing {

// The Exec key as a key-file reader hands it over (unescaped); empty when there is none.
std::string readDesktopExec(const std::filesystem::path& entry);

// The program the entry's Exec line runs; empty when there is none.
std::string desktopExecProgramOf(const std::filesystem::path& entry);

}  // namespace lumora::testing
