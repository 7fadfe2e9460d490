#pragma once

#include <functional>
#include <mutex>

#include "app/privileged/app_installer.h"
#include "app/privileged/is_user_admin.h"

namespace lumora {

// The domain of the coordinator's own failures.
inline constexpr const char* kCoordinatorErrorDomain = "org.lumora.webinstaller.coordinator";

// Chooses how the bundle is installed: an administrator gets the engine inside this process;
// everyone else, and every run with `forceNonAdmin`, needs the privileged helper, which this
// build does not have yet, so that road fails with a PlatformError in kCoordinatorErrorDomain.
// Expects one install() per instance: the result is not reset between calls.
class BrowserInstallerCoordinator final : public AppInstaller {
 public:
  using AdminTest = std::function<bool()>;

  // `skipExistingVersionCheck` is passed to the engine; `isAdmin` is the administrator test
  // (isUserAdmin; tests give a double).
  BrowserInstallerCoordinator(bool forceNonAdmin, bool skipExistingVersionCheck, AdminTest isAdmin);
  BrowserInstallerCoordinator(const BrowserInstallerCoordinator&) = delete;
  BrowserInstallerCoordinator& operator=(const BrowserInstallerCoordinator&) = delete;

  // Blocks until the installation has ended. On the direct road `progressCompletion` gets
  // every fraction the engine reports, on the calling thread; a failure is the engine's error.
  Result<SuccessfulInstallationType> install(
      const Url& appFileURL, std::function<void(double)> progressCompletion) override;

 private:
  Result<SuccessfulInstallationType> installDirectly(
      const Url& appFileURL, std::function<void(double)> progressCompletion);
  Result<SuccessfulInstallationType> installPrivileged();
  void storeResult(Result<SuccessfulInstallationType> result);

  const bool forceNonAdmin_;
  const bool skipExistingVersionCheck_;
  const AdminTest isAdmin_;

  // Written by the clients' finish callbacks (on the privileged road, on another thread), read
  // once at the end of install().
  std::mutex resultMutex_;
  Result<SuccessfulInstallationType> installationResult_;
};

}  // namespace lumora
