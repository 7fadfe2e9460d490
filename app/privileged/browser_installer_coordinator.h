#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>

#include "app/privileged/app_installer.h"
#include "app/privileged/is_user_admin.h"
#include "app/privileged/privileged_road_settings.h"
#include "platform/queue/semaphore.h"

namespace lumora {

class XpcConnection;
class BrowserInstallerClientViaXPC;

// Chooses how the bundle is installed: an administrator gets the engine inside this process;
// everyone else, and every run with `forceNonAdmin`, goes the privileged road: authorization
// (one administrator authentication), the helper tool blessed as a root job, one connection to
// it, the engine run there as root, then the job removed and the authorization released, all
// before install() returns. Expects one install() per instance: the result and the semaphore
// are not reset between calls.
class BrowserInstallerCoordinator final : public AppInstaller {
 public:
  using AdminTest = std::function<bool()>;

  static constexpr const char* kPromptKey =
      "The installer needs your permission to install Browser for all users";

  // `skipExistingVersionCheck` is passed to the engine on both roads; `isAdmin` is the
  // administrator test (isUserAdmin; tests give a double); `privileged` is what the privileged
  // road works with.
  BrowserInstallerCoordinator(bool forceNonAdmin, bool skipExistingVersionCheck, AdminTest isAdmin,
                              PrivilegedRoadSettings privileged);
  BrowserInstallerCoordinator(const BrowserInstallerCoordinator&) = delete;
  BrowserInstallerCoordinator& operator=(const BrowserInstallerCoordinator&) = delete;

  // Blocks until the installation has ended. On the direct road `progressCompletion` gets
  // every fraction the engine reports, on the calling thread, and a failure is the engine's
  // error; on the privileged road progress is only logged, and a failure is one of
  // authorizationNotGiven, xpcInterrupted, xpcInvalidated, wrongError or authorizedScriptFailed.
  // The bundle is the one the pipeline extracted into its scratch folder, which nothing uses
  // after the installation: the direct road moves it into place where it can (it lies on the
  // Applications folder's file system) instead of copying it; the helper always copies.
  // On the privileged road `release` goes with the request to the helper, which installs only
  // a bundle of the version it names.
  Result<SuccessfulInstallationType> install(
      const Url& appFileURL, std::optional<ReleaseEvidence> release,
      std::function<void(double)> progressCompletion) override;

 private:
  Result<SuccessfulInstallationType> installDirectly(
      const Url& appFileURL, std::function<void(double)> progressCompletion);
  Result<SuccessfulInstallationType> installPrivileged(
      const Url& appFileURL, std::function<void(double)> progressCompletion);
  Result<std::unique_ptr<HelperAuthorization>> authorize();
  Result<void> blessHelper(HelperAuthorization& authorization);
  std::unique_ptr<XpcConnection> connectToHelper(
      const Url& appFileURL, std::shared_ptr<BrowserInstallerClientViaXPC> client);
  void sendAdminPasswordWindowEvent(bool closing, const char* value);
  void storeResult(Result<SuccessfulInstallationType> result);
  Result<SuccessfulInstallationType> storedResult();
  // Where the privileged road installs: the Applications folder under its system root.
  std::filesystem::path installedApplication() const;
  // The installation a helper lost after its swap has done: the bundle in the Applications
  // folder is complete and of the offered version. Nothing for any other failure.
  std::optional<SuccessfulInstallationType> installedByLostHelper(const Error& error,
                                                                  const Url& appFileURL,
                                                                  bool hadInstalledCopy);

  const bool forceNonAdmin_;
  const bool skipExistingVersionCheck_;
  const PrivilegedRoadSettings privileged_;
  const AdminTest isAdmin_;

  // Signalled when a result of the privileged road has been stored.
  Semaphore xpcFinishedSemaphore_{0};
  // Set just before this side invalidates the connection, so that its handler can tell.
  std::atomic<bool> xpcConnectionInvalidatedByUs_{false};
  // Written by the clients and the connection's handlers (on the privileged road on the
  // connection's thread), read once at the end of install().
  std::mutex resultMutex_;
  Result<SuccessfulInstallationType> installationResult_;
  std::optional<ReleaseEvidence> release_;  // of the installation in progress
};

}  // namespace lumora
