#include <errno.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "platform/log/logger.h"
#include "platform/xpc/xpc_connection.h"

namespace lumora {
namespace {

const Logger& log() {
  static const auto* logger = new Logger("XPCConnection");
  return *logger;
}

// Connects a stream socket to the path; -1 with errno set when it cannot.
int connectTo(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string text = path.string();
  if (text.size() >= sizeof(address.sun_path)) {
    errno = ENAMETOOLONG;
    return -1;
  }
  std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  int result;
  do {
    result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    int saved = errno;
    ::close(fd);
    errno = saved;
    return -1;
  }
  return fd;
}

}  // namespace

std::unique_ptr<XpcConnection> XpcConnection::toService(std::filesystem::path socketPath) {
  return std::unique_ptr<XpcConnection>(new XpcConnection(std::move(socketPath), -1));
}

std::unique_ptr<XpcConnection> XpcConnection::overAcceptedSocket(int fd) {
  return std::unique_ptr<XpcConnection>(new XpcConnection(std::nullopt, fd));
}

XpcConnection::XpcConnection(std::optional<std::filesystem::path> socketPath, int fd)
    : socketPath_(std::move(socketPath)), fd_(fd) {}

XpcConnection::~XpcConnection() {
  invalidate();
  if (thread_.joinable()) thread_.join();
  if (fd_ >= 0) ::close(fd_);
}

void XpcConnection::setMessageHandler(MessageHandler handler) {
  messageHandler_ = std::move(handler);
}

void XpcConnection::setInterruptionHandler(EndHandler handler) {
  interruptionHandler_ = std::move(handler);
}

void XpcConnection::setInvalidationHandler(EndHandler handler) {
  invalidationHandler_ = std::move(handler);
}

void XpcConnection::resume() {
  if (thread_.joinable()) return;
  if (socketPath_) {
    int fd = connectTo(*socketPath_);
    std::lock_guard lock(writeMutex_);
    if (fd < 0) {
      log().error("Cannot connect to {}: {}", socketPath_->string(), std::strerror(errno));
      connectFailed_ = true;
    } else {
      fd_ = fd;
      // Invalidated before it was resumed: the goodbye is owed now.
      if (invalidatedByUs_) {
        writeFrameLocked(XpcGoodbye{});
        ::shutdown(fd_, SHUT_RDWR);
      }
    }
  }
  thread_ = std::thread([this] { run(); });
}

bool XpcConnection::isConnectionThread() const {
  return std::this_thread::get_id() == thread_.get_id();
}

void XpcConnection::send(const XpcMessage& message) {
  if (!encodeFrame(message)) {
    log().error("Message {} exceeds the frame limits; not sent", message.selector);
    return;
  }
  writeFrame(message);
}

bool XpcConnection::writeFrame(const XpcFrame& frame) {
  std::lock_guard lock(writeMutex_);
  return writeFrameLocked(frame);
}

bool XpcConnection::writeFrameLocked(const XpcFrame& frame) {
  auto bytes = encodeFrame(frame);
  if (!bytes || fd_ < 0) return false;
  size_t written = 0;
  while (written < bytes->size()) {
    ssize_t n = ::send(fd_, bytes->data() + written, bytes->size() - written, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    // The peer is gone; the reader sees the end and reports it.
    if (n <= 0) return false;
    written += static_cast<size_t>(n);
  }
  return true;
}

void XpcConnection::invalidate() {
  // One critical section from the flag to the shutdown: the reader ends as soon as it sees the
  // flag and closes the socket under the same mutex, so the close waits until the goodbye is on
  // the wire instead of swallowing it (the peer would read a bare end, an interruption). The
  // flag is up before the goodbye leaves, so that the peer's answer to it, its own close, is
  // taken here for the invalidation it is.
  std::lock_guard lock(writeMutex_);
  if (invalidatedByUs_.exchange(true)) return;
  writeFrameLocked(XpcGoodbye{});
  // The reader wakes up with the end of the stream and runs the invalidation handler.
  if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
}

void XpcConnection::run() {
  End end = End::invalidated;
  if (!connectFailed_) readUntilEnd(end);
  finish(end);
}

void XpcConnection::readUntilEnd(End& end) {
  FrameDecoder decoder;
  uint8_t buffer[16 * 1024];
  while (true) {
    ssize_t n = ::recv(fd_, buffer, sizeof(buffer), 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      end = invalidatedByUs_ ? End::invalidated : End::interrupted;
      return;
    }
    decoder.feed(buffer, static_cast<size_t>(n));
    while (auto frame = decoder.next()) {
      if (std::holds_alternative<XpcGoodbye>(*frame) || invalidatedByUs_) {
        end = End::invalidated;
        return;
      }
      if (messageHandler_) messageHandler_(std::get<XpcMessage>(*frame));
    }
    if (decoder.failure()) {
      log().error("Malformed frame, ending the connection: {}", *decoder.failure());
      end = End::invalidated;
      return;
    }
    if (invalidatedByUs_) {
      end = End::invalidated;
      return;
    }
  }
}

void XpcConnection::finish(End end) {
  {
    std::lock_guard lock(writeMutex_);
    if (fd_ >= 0) {
      ::shutdown(fd_, SHUT_RDWR);
      ::close(fd_);
      fd_ = -1;
    }
  }
  const EndHandler& handler = end == End::interrupted ? interruptionHandler_ : invalidationHandler_;
  if (handler) handler();
}

}  // namespace lumora
