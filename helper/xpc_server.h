#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/xpc/xpc_listener.h"

namespace lumora {

// Serves the engine to the installer: one engine per connection, whose messages are handled in
// order on the connection's thread. Only the user who obtained the authorization (and root) is
// served: any other peer is refused before anything it sent is read. The first connection that
// ends ends the process: status 2 when the installer invalidated it, 1 when it was interrupted.
// The engines install to `installedApplication`.
class XPCServer {
 public:
  XPCServer(uid_t allowedClient, std::filesystem::path installedApplication)
      : allowedClient_(allowedClient), installedApplication_(std::move(installedApplication)) {}

  // The listener's delegate.
  bool shouldAcceptNewConnection(XpcConnection& connection, const PeerCredentials& peer);

  std::unique_ptr<XpcListener> listener;

 private:
  struct Session;

  const uid_t allowedClient_;
  const std::filesystem::path installedApplication_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Session>> sessions_;
};

}  // namespace lumora
