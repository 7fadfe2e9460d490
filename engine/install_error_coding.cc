#include "engine/install_error_coding.h"

namespace lumora {

PortableError makeInstallNSError(const BrowserInstallErrors& error) {
  return {kBrowserInstallErrorsDomain, error.errorCode(), ""};
}

PortableError BrowserInstallErrors::portable() const {
  return makeInstallNSError(*this);
}

std::optional<BrowserInstallErrors> decodeInstallError(const PortableError& error) {
  using C = BrowserInstallErrors::Case;
  if (error.domain != kBrowserInstallErrorsDomain) return std::nullopt;
  switch (error.code) {
    case 10:
      return BrowserInstallErrors(C::notStarted);
    case 20:
      return BrowserInstallErrors(C::wrongError);
    case 30:
      return BrowserInstallErrors(C::noVersionsFound);
    case 40:
      return BrowserInstallErrors(C::updateScriptOther);
    case 60:
      return BrowserInstallErrors(C::authorizationNotGiven);
    case 61:
      return BrowserInstallErrors(C::blessError);
    case 70:
      return BrowserInstallErrors(C::xpcInterrupted);
    case 80:
      return BrowserInstallErrors(C::xpcInvalidated);
    default:
      return BrowserInstallErrors(C::cantDeserialize);
  }
}

}  // namespace lumora
