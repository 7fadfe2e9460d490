#pragma once

#include <filesystem>

#include "platform/default_applications/default_applications.h"
#include "platform/environment/locations.h"

namespace lumora {

// Default applications of the freedesktop.org MIME-applications mechanism, through GIO: the
// handler of "x-scheme-handler/<scheme>". An application bundle becomes known to the desktop
// through a desktop entry in the user's applications folder, named after its identifier, that
// runs its executable and declares the web schemes and HTML. The web schemes go together:
// setting the handler of "http" sets that of "https" too. No confirmation exists on this
// system: the setting is made, or the request fails without an underlying error.
//
// GIO reads the XDG folders (XDG_DATA_HOME, XDG_CONFIG_HOME…) once per process, on first use.
class GioDefaultApplications final : public DefaultApplications {
 public:
  // `locations`: the Applications folders searched for a bundle (the system's, the user's), and
  // the user's data folder, whose "applications" folder holds the desktop entries written.
  explicit GioDefaultApplications(Locations locations);

  std::optional<Url> applicationToOpenURL(const Url& url) override;
  void setDefaultApplication(
      const Url& applicationURL, const std::string& scheme,
      std::function<void(std::optional<DefaultApplicationError>)> completionHandler) override;
  // Finds the application by its desktop entry or, failing that, among the bundles of the
  // Applications folders (which the system knows without being told).
  int32_t setDefaultHandlerForURLScheme(const std::string& scheme,
                                        const std::string& bundleIdentifier) override;

  // Writes the bundle's desktop entry; gives its file.
  Result<std::filesystem::path> registerBundle(const Url& bundleURL) const;

 private:
  const Locations locations_;
};

}  // namespace lumora
