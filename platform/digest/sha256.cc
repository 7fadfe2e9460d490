#include "platform/digest/sha256.h"

#include "platform/digest/evp_digest.h"

namespace lumora {

std::optional<std::string> sha256OfDescriptor(int fd) {
  return digestOfDescriptor(fd, EVP_sha256());
}

}  // namespace lumora
