#pragma once

#include <openssl/evp.h>

#include <optional>
#include <string>

namespace lumora {

// Ends an OpenSSL digest and gives it as lower-case hexadecimal characters.
std::string finishHex(EVP_MD_CTX* context);

// The digest of the given kind of everything an open file holds, read from its start with pread
// (the descriptor's offset is left alone), 1 MiB at a time; nothing when it cannot be read.
std::optional<std::string> digestOfDescriptor(int fd, const EVP_MD* kind);

}  // namespace lumora
