#pragma once

#include <filesystem>

#include "platform/error/error.h"

namespace lumora {

// The system root under which the agent installs: root's own choice, read from the file
// "system-root" in `folder` (the agent's own folder). The file holds one absolute path on one
// line; it must be a regular file owned by root that neither group nor others may write, in
// folders only root can change. No file: "/". A test or a demo that wants another root writes
// that file as root; no caller of the agent can choose it.
Result<std::filesystem::path> readSystemRootFile(const std::filesystem::path& folder);

// A root as the file's is given: lexically normal, no trailing "/" ("/a/./b/" is "/a/b"), so that
// two ways of writing one folder compare equal.
std::filesystem::path normalizedSystemRoot(const std::filesystem::path& root);

}  // namespace lumora
