/*
 * Asks the kernel's sock_diag netlink interface about one Unix socket, named by the inode that
 * fstat reports for the listening descriptor, and reads back the UNIX_DIAG_ICONS attribute, which
 * lists the peer inodes of connections still queued. It sends one request and reads one reply into
 * a stack buffer. Any failure or unexpected reply yields nullopt, while a reply without entries
 * yields an empty list.
 */
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <linux/unix_diag.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/filesystem/unique_fd.h"
#include "platform/service_management/waiting_connections.h"

namespace lumora {

std::optional<std::vector<uint32_t>> waitingConnections(int listenFd) {
  struct stat st;
  if (::fstat(listenFd, &st) != 0) return std::nullopt;
  UniqueFd diag(::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
  if (!diag) return std::nullopt;
  struct {
    nlmsghdr header;
    unix_diag_req request;
  } message{};
  message.header.nlmsg_len = sizeof(message);
  message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
  message.header.nlmsg_flags = NLM_F_REQUEST;
  message.request.sdiag_family = AF_UNIX;
  // Any state matches, and udiag_ino narrows the request to the listening socket itself.
  message.request.udiag_states = ~0u;
  message.request.udiag_ino = static_cast<uint32_t>(st.st_ino);
  message.request.udiag_show = UDIAG_SHOW_ICONS;
  // Both cookie words are set to all ones, which sock_diag takes as no cookie to check.
  message.request.udiag_cookie[0] = message.request.udiag_cookie[1] = ~0u;
  sockaddr_nl kernel{};
  kernel.nl_family = AF_NETLINK;
  if (::sendto(diag.get(), &message, sizeof(message), 0, reinterpret_cast<sockaddr*>(&kernel),
               sizeof(kernel)) != static_cast<ssize_t>(sizeof(message))) {
    return std::nullopt;
  }
  alignas(nlmsghdr) char buffer[64 * 1024];
  ssize_t got = ::recv(diag.get(), buffer, sizeof(buffer), 0);
  if (got <= 0) return std::nullopt;
  auto* header = reinterpret_cast<nlmsghdr*>(buffer);
  size_t left = static_cast<size_t>(got);
  // An NLMSG_ERROR reply, or a truncated one, fails these checks and gives nullopt.
  if (!NLMSG_OK(header, left) || header->nlmsg_type != SOCK_DIAG_BY_FAMILY) return std::nullopt;
  auto* answer = static_cast<unix_diag_msg*>(NLMSG_DATA(header));
  if (answer->udiag_ino != message.request.udiag_ino) return std::nullopt;
  std::vector<uint32_t> inodes;
  // The bytes after the fixed unix_diag_msg are its attributes, each padded to NLA_ALIGN.
  int attributesLength =
      static_cast<int>(header->nlmsg_len) - static_cast<int>(NLMSG_LENGTH(sizeof(*answer)));
  for (auto* attribute = reinterpret_cast<nlattr*>(answer + 1);
       attributesLength >= static_cast<int>(sizeof(nlattr)) &&
       attribute->nla_len >= sizeof(nlattr) && attribute->nla_len <= attributesLength;
       attributesLength -= NLA_ALIGN(attribute->nla_len),
             attribute = reinterpret_cast<nlattr*>(reinterpret_cast<char*>(attribute) +
                                                   NLA_ALIGN(attribute->nla_len))) {
    if ((attribute->nla_type & NLA_TYPE_MASK) != UNIX_DIAG_ICONS) continue;
    // The payload is an array of 32-bit inodes, so an attribute with nla_len 12 carries (12 - 4) /
    // 4 = 2 connections.
    size_t count = (attribute->nla_len - NLA_HDRLEN) / sizeof(uint32_t);
    if (count == 0) continue;
    inodes.resize(count);
    std::memcpy(inodes.data(), reinterpret_cast<char*>(attribute) + NLA_HDRLEN,
                count * sizeof(uint32_t));
  }
  return inodes;
}

}  // namespace lumora
