#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/xpc/xpc_frame.h"

namespace lumora {

// One end of a connection between two processes over a Unix stream socket. Messages arrive in
// order on the connection's own thread (its queue), which also runs the two end handlers:
//
// - invalidation: this end called invalidate(), the peer said goodbye before closing, the peer
//   sent a malformed frame, or the service could not be reached at all;
// - interruption: the peer's end closed without a goodbye (it exited or was killed).
//
// Exactly one of the two runs, once, after which the connection is over. The owner keeps the
// object alive while it is in use; destroying it invalidates it and waits for its thread.
class XpcConnection {
 public:
  using MessageHandler = std::function<void(const XpcMessage&)>;
  using EndHandler = std::function<void()>;

  // A connection to the service listening at the socket path; it connects on resume().
  static std::unique_ptr<XpcConnection> toService(std::filesystem::path socketPath);
  // A connection over a socket that a listener accepted; takes ownership of the descriptor.
  static std::unique_ptr<XpcConnection> overAcceptedSocket(int fd);

  ~XpcConnection();
  XpcConnection(const XpcConnection&) = delete;
  XpcConnection& operator=(const XpcConnection&) = delete;

  // Set before resume(). The message handler is the exported object: it gets every message.
  void setMessageHandler(MessageHandler handler);
  void setInterruptionHandler(EndHandler handler);
  void setInvalidationHandler(EndHandler handler);

  // Connects (for a service) and starts delivering messages. A failed connection ends at once,
  // on the connection's thread, in invalidation.
  void resume();

  // Sends one message; messages go out in the order of the calls. Returns at once: a message
  // that cannot be delivered surfaces only through the end handlers.
  void send(const XpcMessage& message);

  // Says goodbye to the peer and closes. The invalidation handler runs on the connection's
  // thread (later, unless called from that thread). Further calls do nothing.
  void invalidate();

  // Whether the current thread is this connection's queue.
  bool isConnectionThread() const;

 private:
  enum class End { invalidated, interrupted };

  XpcConnection(std::optional<std::filesystem::path> socketPath, int fd);
  void run();
  void readUntilEnd(End& end);
  bool writeFrame(const XpcFrame& frame);
  bool writeFrameLocked(const XpcFrame& frame);  // with writeMutex_ held
  void finish(End end);

  const std::optional<std::filesystem::path> socketPath_;
  MessageHandler messageHandler_;
  EndHandler interruptionHandler_;
  EndHandler invalidationHandler_;

  std::mutex writeMutex_;  // one frame at a time, the goodbye, and the descriptor's shutdown
  int fd_;
  bool connectFailed_ = false;
  // Raised under writeMutex_ with the goodbye written in the same hold; read without it.
  std::atomic<bool> invalidatedByUs_{false};
  std::thread thread_;
};

}  // namespace lumora
