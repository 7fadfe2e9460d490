#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error/error.h"

namespace lumora {

// Whether `signature` (the 64 bytes) is the Ed25519 signature of `message` under the public key
// in `publicKeyPem` ("-----BEGIN PUBLIC KEY-----", as openssl pkey -pubout writes it). A key
// that cannot be read is an error; a signature that does not verify is false.
Result<bool> verifyEd25519(std::string_view publicKeyPem, std::string_view message,
                           const std::vector<unsigned char>& signature);

// The Ed25519 signature of `message` under the private key in `privateKeyPem` ("-----BEGIN
// PRIVATE KEY-----", as openssl genpkey writes it): what the vendor does, and the simulator.
Result<std::vector<unsigned char>> signEd25519(std::string_view privateKeyPem,
                                               std::string_view message);

// Standard base64 text of the bytes, with its padding.
std::string encodeBase64(const std::vector<unsigned char>& bytes);
// The bytes of standard base64 text (with its padding); nothing for anything else.
std::optional<std::vector<unsigned char>> decodeBase64(std::string_view text);

}  // namespace lumora
