#pragma once

#include <filesystem>
#include <string_view>

#include "platform/error/error.h"

namespace lumora {

// Writes `contents` to `file`, replacing what was there. Atomically: to a temporary file beside
// it (created 0600, as writeFile does), then renamed over it, so that a reader sees the old
// contents or the new, never a part.
Result<void> writeFileAtomically(const std::filesystem::path& file, std::string_view contents);

// Writes `contents` to `file` (atomically or in place), creating its folder and the folder's
// parents first when missing; the creation is logged once, in category "Main".
Result<void> writeCreatingParentDirectory(std::string_view contents,
                                          const std::filesystem::path& file, bool atomically);

// Writes `contents` to `file` in place (truncating it first). A file it creates has mode 0600:
// what the installer writes about its user (the analytics identifier, the attribution) is
// nobody else's to read. A link at `file` is not followed.
Result<void> writeFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace lumora
