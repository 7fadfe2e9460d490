/*
 * Checks waitingConnections against real sockets. A fresh listener reports an empty list, two
 * connected but unaccepted clients appear in connect order, and accepting one removes it from the
 * front.
 */
#include "platform/service_management/waiting_connections.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "platform/xpc/xpc_listener.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

// Truncates the inode to 32 bits, the width the sock_diag reply reports.
uint32_t inodeOf(int fd) {
  struct stat st;
  EXPECT_EQ(::fstat(fd, &st), 0);
  return static_cast<uint32_t>(st.st_ino);
}

TEST(WaitingConnectionsTest, NamesEachWaitingClientInOrderUntilItIsAccepted) {
  testing::ScratchDir scratch;
  auto path = scratch / "service.sock";
  auto listening = listenAt(path);
  ASSERT_TRUE(listening);
  EXPECT_EQ(waitingConnections(*listening), std::vector<uint32_t>{});

  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  int clients[2];
  for (int& client : clients) {
    client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // connect succeeds before any accept because the kernel queues the connection on the listener.
    ASSERT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  }
  EXPECT_EQ(waitingConnections(*listening),
            (std::vector<uint32_t>{inodeOf(clients[0]), inodeOf(clients[1])}));

  ::close(::accept(*listening, nullptr, nullptr));
  // accept takes the oldest queued connection, so only the second client is left.
  EXPECT_EQ(waitingConnections(*listening), std::vector<uint32_t>{inodeOf(clients[1])});
  for (int client : clients) ::close(client);
  ::close(*listening);
}

}  // namespace
}  // namespace lumora
