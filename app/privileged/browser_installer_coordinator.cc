#include "app/privileged/browser_installer_coordinator.h"

#include <memory>

#include "app/privileged/browser_installer_client_via_main_installer.h"
#include "engine/browser_errors.h"
#include "engine/browser_installer_impl.h"
#include "platform/log/logger.h"

namespace lumora {
namespace {

const Logger& log() {
  static const Logger logger("BrowserInstallerCoordinator");
  return logger;
}

}  // namespace

BrowserInstallerCoordinator::BrowserInstallerCoordinator(bool forceNonAdmin,
                                                         bool skipExistingVersionCheck,
                                                         AdminTest isAdmin)
    : forceNonAdmin_(forceNonAdmin),
      skipExistingVersionCheck_(skipExistingVersionCheck),
      isAdmin_(std::move(isAdmin)),
      installationResult_(
          std::unexpected(BrowserInstallErrors(BrowserInstallErrors::Case::notStarted))) {}

Result<SuccessfulInstallationType> BrowserInstallerCoordinator::install(
    const Url& appFileURL, std::function<void(double)> progressCompletion) {
  if (forceNonAdmin_ || !isAdmin_()) return installPrivileged();
  return installDirectly(appFileURL, std::move(progressCompletion));
}

Result<SuccessfulInstallationType> BrowserInstallerCoordinator::installDirectly(
    const Url& appFileURL, std::function<void(double)> progressCompletion) {
  log().info("User is admin, installing directly");
  BrowserInstallerImpl engine;
  engine.setClient(std::make_shared<BrowserInstallerClientViaMainInstaller>(
      std::move(progressCompletion),
      [this](Result<SuccessfulInstallationType> result) { storeResult(std::move(result)); }));
  // Synchronous: the outcome has been stored by the time it returns.
  engine.installOrUpdateFromAppFileURL(appFileURL, skipExistingVersionCheck_);

  std::lock_guard lock(resultMutex_);
  return installationResult_;
}

Result<SuccessfulInstallationType> BrowserInstallerCoordinator::installPrivileged() {
  PlatformError unavailable(kCoordinatorErrorDomain, 1,
                            "The privileged installation road is not available yet");
  log().error("User is not admin or non-admin road forced: {}", unavailable.localizedDescription());
  return std::unexpected(unavailable);
}

void BrowserInstallerCoordinator::storeResult(Result<SuccessfulInstallationType> result) {
  std::lock_guard lock(resultMutex_);
  installationResult_ = std::move(result);
}

}  // namespace lumora
