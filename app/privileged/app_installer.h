#pragma once

#include <functional>
#include <optional>

#include "engine/browser_installer.h"
#include "platform/error/error.h"
#include "platform/url/url.h"

namespace lumora {

// How an installation succeeded; the URL is the installed bundle.
struct SuccessfulInstallationType {
  enum class Case { newInstall, reinstall };
  Case kind;
  Url appFileURL;

  static SuccessfulInstallationType newInstall(Url url) {
    return {Case::newInstall, std::move(url)};
  }
  static SuccessfulInstallationType reinstall(Url url) { return {Case::reinstall, std::move(url)}; }
  bool isReinstall() const { return kind == Case::reinstall; }
};

// Why an interface: the flow installs without knowing which road is taken. The real one is
// BrowserInstallerCoordinator.
class AppInstaller {
 public:
  virtual ~AppInstaller() = default;
  // Blocks until the installation has ended; `progress` gets the copy's fractions. `release`:
  // the update answer's signed manifest, which the helper holds the bundle's version against.
  virtual Result<SuccessfulInstallationType> install(const Url& appFileURL,
                                                     std::optional<ReleaseEvidence> release,
                                                     std::function<void(double)> progress) = 0;
};

}  // namespace lumora
