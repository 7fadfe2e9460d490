#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// The names under which an installation keeps copies beside the destination, in the same folder
// so that a rename can swap them: ".Lumora Browser.app.installing-<pid>" for the new copy while
// it is written (and for the old one once swapped out), ".Lumora Browser.app.replaced-<pid>" for
// the old one where the file system cannot exchange. The process id tells whose copy it is.
namespace lumora::staging_names {

std::filesystem::path stagingPath(const std::filesystem::path& destination, pid_t pid);
std::filesystem::path replacedPath(const std::filesystem::path& destination, pid_t pid);

// The process id in a staging or replaced name of this destination; nothing for other names.
std::optional<pid_t> ownerOf(const std::filesystem::path& destination, std::string_view name);

// Whether `name` is a replaced copy's name ("….replaced-<pid>"): the old installed copy set aside
// between the two renames of a swap.
bool isReplacedName(const std::filesystem::path& destination, std::string_view name);

// The copies beside the destination that no installation is writing any more: those of
// processes that have ended, and this process's own (one installation at a time runs in a
// process, and it asks before it starts).
std::vector<std::filesystem::path> leftoverCopies(const std::filesystem::path& destination);

}  // namespace lumora::staging_names
