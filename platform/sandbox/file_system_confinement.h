#pragma once

#include <filesystem>
#include <vector>

#include "platform/error/error.h"

namespace lumora {

// What a confined thread may still do beneath a folder.
enum class FolderAccess {
  read,       // list folders, read files
  readWrite,  // that, and make, write, rename and remove what lies beneath
};

struct FolderRule {
  std::filesystem::path folder;
  FolderAccess access = FolderAccess::read;
};

// Confines the calling thread (and every thread or process it starts later) to the folders
// given, for good: opening anything else by path fails with EACCES, what it already holds open
// stays usable. Sets no_new_privs first, as the kernel requires. The stand-in for the sandbox a
// privileged helper runs in: Landlock. Where the kernel has no Landlock, nothing is confined:
// `confined` is false then, and the caller logs it; an error is a rule that cannot be set (a
// folder that cannot be opened), and then nothing is confined either.
struct Confinement {
  bool confined = false;
  int abi = 0;  // the kernel's Landlock ABI; 0: none
};
Result<Confinement> confineFileSystem(const std::vector<FolderRule>& rules);

}  // namespace lumora
