#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/bundle_seal.h"
#include "platform/xpc/xpc_listener.h"

namespace lumora {

// Serves the engine to the installer: one connection at a time, whose messages are handled in
// order on the connection's thread. Only the user who obtained the authorization (and root) is
// served: any other peer is refused before anything it sent is read, and so is every connection
// after the first (its end ends the process anyway: status 2 when the installer invalidated it,
// 1 when it was interrupted), so that no caller can make root start a thread per connection.
// The engine installs to `installedApplication` and reads the source with the peer's
// file-system identity: root copies only what that user could read.
class XPCServer {
 public:
  // `seal`: the vendor's keys compiled into the helper, whose seal every copy it writes must
  // match before it is swapped in, of the release that the request's signed manifest names;
  // `allowUnsignedRelease`: a request without that manifest goes on (a build that accepts
  // unsigned update answers).
  XPCServer(uid_t allowedClient, std::filesystem::path installedApplication, SealTrust seal,
            bool allowUnsignedRelease)
      : allowedClient_(allowedClient),
        installedApplication_(std::move(installedApplication)),
        seal_(std::move(seal)),
        allowUnsignedRelease_(allowUnsignedRelease) {}

  // The listener's delegate.
  bool shouldAcceptNewConnection(XpcConnection& connection, const PeerCredentials& peer);

  std::unique_ptr<XpcListener> listener;

 private:
  struct Session;

  const uid_t allowedClient_;
  const std::filesystem::path installedApplication_;
  const SealTrust seal_;
  const bool allowUnsignedRelease_;
  std::mutex mutex_;
  std::shared_ptr<Session> session_;  // the one connection served
};

}  // namespace lumora
