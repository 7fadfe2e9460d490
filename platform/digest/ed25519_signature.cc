/*
 * Signs and verifies Ed25519 signatures with OpenSSL's EVP interface, and converts between bytes
 * and standard base64. Keys arrive as PEM text and are parsed by ed25519Key, which rejects any key
 * of another type. Signing and verifying each run a one-shot DigestSign or DigestVerify with no
 * digest named, as Ed25519 requires. The small deleter structs let unique_ptr free each OpenSSL
 * object on every return path.
 */
#include "platform/digest/ed25519_signature.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cerrno>
#include <memory>

namespace lumora {
namespace {

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
struct BioFree {
  void operator()(BIO* bio) const { BIO_free(bio); }
};

using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

// The Ed25519 key in the PEM text, read by `read` (PEM_read_bio_PUBKEY or
// PEM_read_bio_PrivateKey); nothing for anything else.
template <typename Reader>
Key ed25519Key(std::string_view pem, Reader read) {
  // The memory BIO reads the caller's bytes in place, so `pem` must outlive it.
  std::unique_ptr<BIO, BioFree> bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
  Key key(bio ? read(bio.get(), nullptr, nullptr, nullptr) : nullptr);
  // A readable key of another algorithm is dropped here, so callers see it as no key at all.
  if (key && EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) key.reset();
  return key;
}

// Accepts only the 64 characters of the standard alphabet; '=' and the URL-safe '-' and '_' fail.
bool isBase64Character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
         c == '/';
}

}  // namespace

Result<bool> verifyEd25519(std::string_view publicKeyPem, std::string_view message,
                           const std::vector<unsigned char>& signature) {
  auto key = ed25519Key(publicKeyPem, PEM_read_bio_PUBKEY);
  if (!key) return std::unexpected(posixError(EINVAL, "The key is not an Ed25519 public key"));
  // A signature of the wrong length cannot be valid, so it is a plain false and not an error.
  if (signature.size() != 64) return false;
  std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
  if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1) {
    return std::unexpected(posixError(ENOMEM, "Cannot verify a signature"));
  }
  // Any result other than 1 counts as not verified.
  return EVP_DigestVerify(context.get(), signature.data(), signature.size(),
                          reinterpret_cast<const unsigned char*>(message.data()),
                          message.size()) == 1;
}

Result<std::vector<unsigned char>> signEd25519(std::string_view privateKeyPem,
                                               std::string_view message) {
  auto key = ed25519Key(privateKeyPem, PEM_read_bio_PrivateKey);
  if (!key) return std::unexpected(posixError(EINVAL, "The key is not an Ed25519 private key"));
  std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
  // `length` goes in as the buffer size and comes back as the number of bytes written, which the
  // resize below keeps.
  std::vector<unsigned char> signature(64);
  size_t length = signature.size();
  if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), signature.data(), &length,
                     reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1) {
    return std::unexpected(posixError(EINVAL, "Cannot sign"));
  }
  signature.resize(length);
  return signature;
}

std::string encodeBase64(const std::vector<unsigned char>& bytes) {
  // Every 3 bytes become 4 characters, rounded up, plus one for the NUL the encoder writes. E.g.
  // 64 bytes need 88 characters and an 89-byte buffer, and the resize trims the buffer back to 88.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(written));
  return text;
}

std::optional<std::vector<unsigned char>> decodeBase64(std::string_view text) {
  // Padded base64 always comes in groups of 4 characters, so empty text or any other length is
  // rejected.
  if (text.empty() || text.size() % 4 != 0) return std::nullopt;
  size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  // The padding is left out of this check, so an '=' anywhere else fails it.
  for (size_t i = 0; i < text.size() - padding; ++i) {
    if (!isBase64Character(text[i])) return std::nullopt;
  }
  // EVP_DecodeBlock counts each padded group as 3 full bytes, so the padding is subtracted
  // afterwards; e.g. "YQ==" decodes to 3 bytes, of which 1 is kept.
  std::vector<unsigned char> bytes(text.size() / 4 * 3);
  int written = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (written < 0) return std::nullopt;
  bytes.resize(static_cast<size_t>(written) - padding);
  return bytes;
}

}  // namespace lumora
