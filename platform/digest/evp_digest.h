#pragma once

#include <openssl/evp.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

// Ends an OpenSSL digest and gives it as lower-case hexadecimal characters.
std::string finishHex(EVP_MD_CTX* context);

// The digest of the given kind of everything an open file holds, read from its start with pread
// (the descriptor's offset is left alone), 1 MiB at a time; nothing when it cannot be read.
std::optional<std::string> digestOfDescriptor(int fd, const EVP_MD* kind);
// The same for several kinds at once, in one read of the file, in the order of `kinds`.
std::optional<std::vector<std::string>> digestsOfDescriptor(
    int fd, std::initializer_list<const EVP_MD*> kinds);

// The digest of the given kind of bytes in memory; empty when it cannot be computed.
std::string digestOfText(std::string_view text, const EVP_MD* kind);

}  // namespace lumora
