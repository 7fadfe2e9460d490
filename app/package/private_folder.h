#pragma once

#include <filesystem>

#include "platform/error/error.h"

namespace lumora {

// Makes `folder` (its parents as needed) a folder only this user can use: created with mode
// 0700, or, when it exists, checked with lstat to be a real folder (no link) owned by this user
// that no one else can write to, then narrowed to 0700. Anything else is refused (EACCES, with a
// message naming the folder): another user could swap what the installer unpacks and runs.
Result<void> makePrivateFolder(const std::filesystem::path& folder);

// A folder beside `folder`, named after it with a random ending, for when the predictable name
// is taken by somebody else: one that an earlier run made and that is still this user's alone
// (so that its cached package is reused and runs do not pile up folders), else a new one
// (mkdtemp, mode 0700). Gives its path.
Result<std::filesystem::path> makeFreshPrivateFolder(const std::filesystem::path& folder);

// Keeps other processes that take the same lock out of `folder` while this process runs: an
// exclusive lock on "<folder>/.lock", held until the process ends. When another process holds
// it, this waits for it to finish, logging so first (category "Main"). Taking it again in the
// same process returns at once.
Result<void> holdFolderLock(const std::filesystem::path& folder);

}  // namespace lumora
