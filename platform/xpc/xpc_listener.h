#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/error/error.h"
#include "platform/xpc/xpc_connection.h"

namespace lumora {

// Who is at the other end of an accepted connection, as the kernel recorded it when the peer
// connected (SO_PEERCRED).
struct PeerCredentials {
  pid_t pid = 0;
  uid_t uid = 0;
  gid_t gid = 0;
};

// Accepts connections on a listening Unix stream socket and asks its delegate about each one.
// A connection the delegate refuses gets a goodbye and is closed before anything of it is read;
// an accepted one is configured and resumed by the delegate and kept for the listener's life.
class XpcListener {
 public:
  // Answers whether to serve the connection; when it does, it sets the handlers and resumes it.
  using Delegate = std::function<bool(XpcConnection& connection, const PeerCredentials& peer)>;

  // The socket handed over by socket activation: LISTEN_PID names this process and LISTEN_FDS
  // is 1, the socket being descriptor 3. Fails when the process was not started that way.
  static Result<std::unique_ptr<XpcListener>> fromSocketActivation();
  // Takes ownership of a listening socket.
  static std::unique_ptr<XpcListener> overListeningSocket(int fd);

  ~XpcListener();
  XpcListener(const XpcListener&) = delete;
  XpcListener& operator=(const XpcListener&) = delete;

  void setDelegate(Delegate delegate) { delegate_ = std::move(delegate); }

  // Accepts connections on the calling thread until the socket fails (or forever).
  void run();
  // Accepts one connection and hands it to the delegate; false when accepting failed.
  bool acceptOne();

 private:
  explicit XpcListener(int fd) : fd_(fd) {}

  int fd_;
  Delegate delegate_;
  std::mutex mutex_;
  std::vector<std::unique_ptr<XpcConnection>> connections_;
};

// Creates a listening Unix stream socket at the path (a stale socket file there is replaced).
Result<int> listenAt(const std::filesystem::path& path, int backlog = 16);

}  // namespace lumora
