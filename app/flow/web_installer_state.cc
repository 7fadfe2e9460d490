/*
 * Renders an installer state as text. Each progress case prints its name with its ratio, finished
 * prints its reinstall flag, and the two idle cases print only their name. Ratios go through
 * ratioText.
 */
#include "app/flow/web_installer_state.h"

#include <fmt/format.h>

namespace lumora {

std::string ratioText(double ratio) {
  std::string text = fmt::format("{}", ratio);  // fmt gives the shortest round-trip form
  // With no '.', 'e' or 'n' (as in nan or inf), the form is integral, so 1.0 prints as "1" and
  // becomes "1.0". "0.25" and "1e-05" are left as they are.
  if (text.find_first_of(".en") == std::string::npos) text += ".0";
  return text;
}

std::string WebInstallerState::text() const {
  auto progress = [&](const char* name) {
    return fmt::format("{}(ratio: {})", name, ratioText(ratio_));
  };
  switch (kind_) {
    case Case::downloading:
      return progress("downloading");
    case Case::waitingForTessera:
      return progress("waitingForTessera");
    case Case::unzippingMainZip:
      return progress("unzippingMainZip");
    case Case::unarchivingBrowserVia7Z:
      return progress("unarchivingBrowserVia7Z");
    case Case::installing:
      return progress("installing");
    case Case::finished:
      return fmt::format("finished(didReinstall: {})", didReinstall_);
    case Case::notStarted:
      return "notStarted";
    case Case::readyToInstall:
      return "readyToInstall";
  }
  return "";
}

}  // namespace lumora
