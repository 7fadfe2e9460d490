#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace lumora {

// The connections waiting to be accepted on a listening Unix socket, each named by the inode of
// its client's socket, in the order they arrived; asked of the kernel through sock_diag.
// Nothing when the kernel cannot tell.
std::optional<std::vector<uint32_t>> waitingConnections(int listenFd);

}  // namespace lumora
