/*
 * Installs a bundle either in process or through a root helper. A single mutex-guarded result slot
 * is written by every completion path and read once at the end of install(). The direct road runs
 * the engine synchronously on the calling thread. The privileged road authorizes, blesses the
 * helper, connects, sends the request, and then blocks on a semaphore. That semaphore is released
 * by the client's finish callback or by the connection's interruption or invalidation handler;
 * afterwards this side invalidates the connection, removes the helper and releases the
 * authorization.
 */
#include "app/privileged/browser_installer_coordinator.h"

#include <cerrno>
#include <memory>

#include "app/privileged/browser_installer_client_via_main_installer.h"
#include "app/privileged/browser_installer_client_via_xpc.h"
#include "app/shared/analytics_event.h"
#include "engine/browser_install_errors.h"
#include "engine/browser_installer_impl.h"
#include "engine/browser_installer_xpc.h"
#include "engine/bundle_validation.h"
#include "engine/product_constants.h"
#include "platform/environment/locations.h"
#include "platform/log/logger.h"
#include "platform/xpc/xpc_connection.h"

namespace lumora {
namespace {

const Logger& log() {
  static const auto* logger = new Logger("BrowserInstallerCoordinator");
  return *logger;
}

// The localized text used as a format string with one argument, written "%1" as in the string
// tables.
std::string formatted(std::string format, const std::string& argument) {
  // Only the first "%1" is replaced, and a text without one is returned unchanged. For example,
  // "install %1 Browser" with "Lumora" gives "install Lumora Browser".
  if (auto at = format.find("%1"); at != std::string::npos) format.replace(at, 2, argument);
  return format;
}

}  // namespace

BrowserInstallerCoordinator::BrowserInstallerCoordinator(bool forceNonAdmin,
                                                         bool skipExistingVersionCheck,
                                                         AdminTest isAdmin,
                                                         PrivilegedRoadSettings privileged)
    : forceNonAdmin_(forceNonAdmin),
      skipExistingVersionCheck_(skipExistingVersionCheck),
      privileged_(std::move(privileged)),
      isAdmin_(std::move(isAdmin)),
      installationResult_(
          std::unexpected(BrowserInstallErrors(BrowserInstallErrors::Case::notStarted))) {}

Result<SuccessfulInstallationType> BrowserInstallerCoordinator::install(
    const Url& appFileURL, std::optional<ReleaseEvidence> release,
    std::function<void(double)> progressCompletion) {
  // Kept for connectToHelper, which sends it with the request. The direct road does not pass it to
  // the engine.
  release_ = std::move(release);
  // With forceNonAdmin set, the || short-circuits and the administrator test is never called.
  if (forceNonAdmin_ || !isAdmin_()) {
    return installPrivileged(appFileURL, std::move(progressCompletion));
  }
  return installDirectly(appFileURL, std::move(progressCompletion));
}

Result<SuccessfulInstallationType> BrowserInstallerCoordinator::installDirectly(
    const Url& appFileURL, std::function<void(double)> progressCompletion) {
  log().info("User is admin, installing directly");
  // The engine targets the same installed path as the privileged road and may move the source
  // instead of copying it.
  BrowserInstallerImpl engine(installedApplication(), nullptr, BrowserInstallerImpl::runsAsRoot(),
                              SourceUse::moveWhenPossible);
  engine.setClient(std::make_shared<BrowserInstallerClientViaMainInstaller>(
      std::move(progressCompletion),
      [this](Result<SuccessfulInstallationType> result) { storeResult(std::move(result)); }));
  // Synchronous: the outcome has been stored by the time it returns.
  engine.installOrUpdateFromAppFileURL(appFileURL, skipExistingVersionCheck_);
  return storedResult();
}

Result<SuccessfulInstallationType> BrowserInstallerCoordinator::installPrivileged(
    const Url& appFileURL, std::function<void(double)> progressCompletion) {
  log().info("User is not admin, requesting authorization");
  std::error_code ec;
  // Recorded before the helper runs, so that a lost helper's installation can be told apart as
  // reinstall or new install. An error from exists counts as no copy.
  bool hadInstalledCopy = std::filesystem::exists(installedApplication(), ec);
  // The show event carries no value; the close event below carries "0" on failure and "1" on
  // success.
  sendAdminPasswordWindowEvent(false, nullptr);
  auto authorization = authorize();
  // A failed authorization skips blessing and moves its error into blessed, so one check covers
  // both failures.
  Result<void> blessed = authorization ? blessHelper(**authorization)
                                       : Result<void>(std::unexpected(authorization.error()));
  if (!blessed) {
    log().error("Not granted authorization {}", blessed.error().localizedDescription());
    sendAdminPasswordWindowEvent(true, "0");
    // Releasing the authorization ends the agent. A helper that could not be installed once
    // the administrator had agreed is a bless error, not a refusal: the user is told which.
    return std::unexpected(
        BrowserInstallErrors(authorization ? BrowserInstallErrors::Case::blessError
                                           : BrowserInstallErrors::Case::authorizationNotGiven));
  }
  sendAdminPasswordWindowEvent(true, "1");

  auto client = std::make_shared<BrowserInstallerClientViaXPC>(
      [this](Result<SuccessfulInstallationType> result) {
        storeResult(std::move(result));
        // The release comes after storeResult, so the waiting thread reads the stored value.
        xpcFinishedSemaphore_.release();
      },
      std::move(progressCompletion));
  auto connection = connectToHelper(appFileURL, client);
  // Waits for one release: whichever of the finish callback, the interruption handler or the
  // invalidation handler stores its result first.
  xpcFinishedSemaphore_.acquire();
  // Set before invalidate. Otherwise the invalidation that this call triggers would overwrite the
  // stored outcome with xpcInvalidated.
  xpcConnectionInvalidatedByUs_ = true;
  connection->invalidate();
  connection.reset();  // waits for the connection's thread and its handlers

  // The helper stays installed only for this installation; the outcome does not depend on this.
  if (auto removed = (*authorization)->removeHelper(); !removed) {
    log().error("Error when removing the helper {}", removed.error().localizedDescription());
  }
  // The authorization is released only after the helper has been removed, since removal goes
  // through it.
  authorization->reset();
  // Read after the connection is gone, so no handler can still write the slot.
  auto result = storedResult();
  if (!result) {
    // Only an xpcInterrupted failure is rechecked against the installed bundle; every other
    // failure is returned as it is.
    if (auto installed = installedByLostHelper(result.error(), appFileURL, hadInstalledCopy)) {
      return *installed;
    }
  }
  return result;
}

std::filesystem::path BrowserInstallerCoordinator::installedApplication() const {
  return privileged_.locations.resolve(constants::kInstalledApplicationPath);
}

std::optional<SuccessfulInstallationType> BrowserInstallerCoordinator::installedByLostHelper(
    const Error& error, const Url& appFileURL, bool hadInstalledCopy) {
  const auto* installError = error.as<BrowserInstallErrors>();
  if (!installError || installError->kind() != BrowserInstallErrors::Case::xpcInterrupted) {
    return std::nullopt;
  }
  // The helper swaps a validated copy into place in one step: the offered version there means
  // the whole new bundle is there.
  Url installed = Url::fileURL(installedApplication(), true);
  auto offered = validatedBrowserVersion(appFileURL);
  auto found = validatedBrowserVersion(installed);
  // Both bundles must validate, and their versions must match. If the helper was lost before the
  // swap, installed 1.0 against offered 2.0 stays an interruption.
  if (!offered || !found || *offered != *found) return std::nullopt;
  log().info("XPC connection interrupted, but {} holds version {}: installed",
             installedApplication().string(), *found);
  // The copy recorded before the helper ran decides reinstall or newInstall.
  return hadInstalledCopy ? SuccessfulInstallationType::reinstall(installed)
                          : SuccessfulInstallationType::newInstall(installed);
}

Result<std::unique_ptr<HelperAuthorization>> BrowserInstallerCoordinator::authorize() {
  // Without a road, install fails as authorizationNotGiven, because this error arrives as a failed
  // authorization.
  if (!privileged_.road) {
    return std::unexpected(
        PlatformError(error_domain::kPosix, ENOTSUP, "This installer has no privileged road"));
  }
  // The prompt is looked up by its key in the string table and "%1" is filled with the product
  // word.
  std::string prompt = formatted(privileged_.localizedString(kPromptKey), constants::kProductWord);
  return privileged_.road->authorize(prompt);
}

Result<void> BrowserInstallerCoordinator::blessHelper(HelperAuthorization& authorization) {
  // Result<bool>: an error and a false value both become blessError, and only true continues.
  auto blessed = authorization.blessHelper();
  if (!blessed) {
    log().error("Error when blessing {}", blessed.error().localizedDescription());
    return std::unexpected(BrowserInstallErrors(BrowserInstallErrors::Case::blessError));
  }
  // No error, yet no job to connect to: the blessing did not do what it said.
  if (!*blessed) {
    log().error("Error got false result when blessing");
    return std::unexpected(BrowserInstallErrors(BrowserInstallErrors::Case::blessError));
  }
  return {};
}

std::unique_ptr<XpcConnection> BrowserInstallerCoordinator::connectToHelper(
    const Url& appFileURL, std::shared_ptr<BrowserInstallerClientViaXPC> client) {
  auto connection = privileged_.road->connectToHelper();
  XpcConnection* raw = connection.get();
  // The handler holds the client through a shared pointer. raw does not own the connection, which
  // reset() outlives its handlers.
  connection->setMessageHandler([client, raw](const XpcMessage& message) {
    if (!deliverToBrowserInstallerClient(message, *client)) {
      log().error("Unexpected message {} from the helper", message.selector);
      // This side does not set the flag here, so if the invalidation handler then runs, it records
      // xpcInvalidated and wakes the waiter.
      raw->invalidate();
    }
  });
  connection->setInterruptionHandler([this] {
    log().info("XPC connection interrupted");
    // installedByLostHelper may later turn this result into a success.
    storeResult(std::unexpected(BrowserInstallErrors(BrowserInstallErrors::Case::xpcInterrupted)));
    xpcFinishedSemaphore_.release();
  });
  connection->setInvalidationHandler([this] {
    bool byUs = xpcConnectionInvalidatedByUs_;
    log().info("XPC connection invalidated by us {}", byUs ? 1 : 0);
    if (byUs) return;
    storeResult(std::unexpected(BrowserInstallErrors(BrowserInstallErrors::Case::xpcInvalidated)));
    xpcFinishedSemaphore_.release();
  });
  // All three handlers are set before resume, so no event arrives without one.
  connection->resume();
  // Only sends the request; the outcome arrives later through the handlers while install() waits
  // on the semaphore.
  BrowserInstallerRemoteProxy(*connection, release_)
      .installOrUpdateFromAppFileURL(appFileURL, skipExistingVersionCheck_);
  return connection;
}

void BrowserInstallerCoordinator::sendAdminPasswordWindowEvent(bool closing, const char* value) {
  // Analytics is optional; the scripted-helper tests pass none.
  if (!privileged_.analytics) return;
  AnalyticsEvent event{AnalyticsCategory::webInstaller, AnalyticsObject::adminPasswordWindow,
                       closing ? AnalyticsAction::close : AnalyticsAction::show};
  // A null value sends the event without one, as the show event does.
  if (value) event.value = value;
  privileged_.analytics->log(event);
}

void BrowserInstallerCoordinator::storeResult(Result<SuccessfulInstallationType> result) {
  std::lock_guard lock(resultMutex_);
  installationResult_ = std::move(result);
}

Result<SuccessfulInstallationType> BrowserInstallerCoordinator::storedResult() {
  std::lock_guard lock(resultMutex_);
  return installationResult_;
}

}  // namespace lumora
