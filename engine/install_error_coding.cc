/*
 * Encodes BrowserInstallErrors as domain plus code with an empty description, and decodes by
 * scanning installErrorCodes for the first payload-free entry with a matching code.
 */
#include "engine/install_error_coding.h"

namespace lumora {

PortableError makeInstallNSError(const BrowserInstallErrors& error) {
  return {kBrowserInstallErrorsDomain, error.errorCode(), ""};
}

PortableError BrowserInstallErrors::portable() const {
  return makeInstallNSError(*this);
}

std::optional<BrowserInstallErrors> decodeInstallError(const PortableError& error) {
  if (error.domain != kBrowserInstallErrorsDomain) return std::nullopt;
  for (const auto& known : installErrorCodes()) {
    if (known.code == error.code && !known.hasPayload) return BrowserInstallErrors(known.kind);
  }
  // Codes that are unknown and codes whose case carries a payload both land here.
  return BrowserInstallErrors(BrowserInstallErrors::Case::cantDeserialize);
}

}  // namespace lumora
