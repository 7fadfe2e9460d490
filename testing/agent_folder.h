#pragma once

#include <filesystem>

namespace lumora::testing {

// Puts a copy of the agent program `agent` into `folder` (made as needed) with the root-owned
// file that names the system root it serves, as an administrator's installation would. Tests
// run as root, so the copy and the file are root's. Gives the copy's path.
std::filesystem::path placeAgent(const std::filesystem::path& agent,
                                 const std::filesystem::path& folder,
                                 const std::filesystem::path& systemRoot);

}  // namespace lumora::testing
