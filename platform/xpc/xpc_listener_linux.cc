/*
 * Serves the listener on Linux. The listening Unix socket comes either from socket activation or
 * from listenAt. Clients are accepted one at a time, each peer's credentials are read from the
 * kernel, and the delegate decides. Accepted connections are kept in a list guarded by the mutex
 * until the listener is destroyed.
 */
#include <errno.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/xpc/xpc_listener.h"

namespace lumora {
namespace {

constexpr int kFirstActivatedDescriptor = 3;

Error activationError(const std::string& what) {
  return PlatformError(error_domain::kPosix, EBADF, "Not started by socket activation: " + what);
}

}  // namespace

// The checks run in order: both variables present, LISTEN_PID equal to this process id as decimal
// text, exactly one descriptor, and descriptor 3 being a stream socket. Any miss returns an EBADF
// error naming the failed check.
Result<std::unique_ptr<XpcListener>> XpcListener::fromSocketActivation() {
  const char* pid = std::getenv("LISTEN_PID");
  const char* fds = std::getenv("LISTEN_FDS");
  if (!pid || !fds) return std::unexpected(activationError("LISTEN_PID or LISTEN_FDS missing"));
  if (std::string(pid) != std::to_string(::getpid())) {
    return std::unexpected(activationError("LISTEN_PID names another process"));
  }
  if (std::string(fds) != "1") return std::unexpected(activationError("LISTEN_FDS is not 1"));
  int type = 0;
  socklen_t length = sizeof(type);
  if (::getsockopt(kFirstActivatedDescriptor, SOL_SOCKET, SO_TYPE, &type, &length) != 0 ||
      type != SOCK_STREAM) {
    return std::unexpected(activationError("descriptor 3 is not a stream socket"));
  }
  // Not for the processes this one starts.
  ::fcntl(kFirstActivatedDescriptor, F_SETFD, FD_CLOEXEC);
  ::unsetenv("LISTEN_PID");
  ::unsetenv("LISTEN_FDS");
  return std::unique_ptr<XpcListener>(new XpcListener(kFirstActivatedDescriptor));
}

std::unique_ptr<XpcListener> XpcListener::overListeningSocket(int fd) {
  return std::unique_ptr<XpcListener>(new XpcListener(fd));
}

// The listening socket is closed first, so nothing new is accepted; then the held connections are
// destroyed under the lock.
XpcListener::~XpcListener() {
  ::close(fd_);
  std::lock_guard lock(mutex_);
  connections_.clear();
}

void XpcListener::run() {
  while (acceptOne()) {
  }
}

bool XpcListener::acceptOne() {
  int fd;
  do {
    fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
  } while (fd < 0 && (errno == EINTR || errno == ECONNABORTED));
  if (fd < 0) return false;
  auto connection = XpcConnection::overAcceptedSocket(fd);
  ucred credentials{};
  socklen_t length = sizeof(credentials);
  // If the credential lookup fails, the peer is refused just like one the delegate rejects, and
  // with no delegate set every connection is refused.
  bool known = ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0;
  PeerCredentials peer{credentials.pid, credentials.uid, credentials.gid};
  if (!known || !delegate_ || !delegate_(*connection, peer)) {
    connection->invalidate();  // goodbye and close; nothing of it was read
    return true;
  }
  std::lock_guard lock(mutex_);
  connections_.push_back(std::move(connection));
  return true;
}

Result<int> listenAt(const std::filesystem::path& path, int backlog) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string text = path.string();
  // sun_path must hold the path plus its terminating NUL, hence the >= test.
  if (text.size() >= sizeof(address.sun_path)) return std::unexpected(posixError(ENAMETOOLONG));
  std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
  struct stat st;
  // Only a socket file is removed, and any other file at the path stays and makes bind fail.
  if (::lstat(text.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) ::unlink(text.c_str());
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return std::unexpected(posixError(errno));
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(fd, backlog) != 0) {
    // errno is saved before close, since close may change it.
    int saved = errno;
    ::close(fd);
    return std::unexpected(posixError(saved));
  }
  return fd;
}

}  // namespace lumora
