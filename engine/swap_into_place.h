#pragma once

#include <filesystem>
#include <optional>

#include "platform/error/error.h"

namespace lumora {

enum class SwapMethod {
  // One renameat2(RENAME_EXCHANGE): the destination always holds the old or the new item.
  exchange,
  // Two renames (the destination aside, then the staged item in): for file systems without
  // RENAME_EXCHANGE; between the two the destination is briefly empty.
  renamePair,
};

// Puts the fully written `staged` item in the place of `destination`, both in one folder, and
// syncs the folder so that the change is durable. Gives where the replaced item now lies (to be
// removed by the caller), or nothing when the destination was empty. `exchange` falls back to
// `renamePair` where the file system does not support it.
Result<std::optional<std::filesystem::path>> swapIntoPlace(
    const std::filesystem::path& staged, const std::filesystem::path& destination,
    SwapMethod method = SwapMethod::exchange);

// Writes everything of the file system holding the folder `path` to disk: a bundle moved into
// place from where it was unpacked has to be on disk before the rename that makes it the
// installed copy, or a power cut could leave a renamed but empty bundle. (A copy makes its own
// files durable as it goes: see TreeCopier::copyTree.)
Result<void> syncFileSystemOf(const std::filesystem::path& path);

}  // namespace lumora
