/*
 * The client exported to the helper does the same logging and forwarding as the in-process client.
 * An error from the helper, however, is rebuilt from its portable form before it reaches the
 * finish callback.
 */
#include "app/privileged/browser_installer_client_via_xpc.h"

#include "engine/browser_install_errors.h"
#include "engine/install_error_coding.h"
#include "platform/log/logger.h"

namespace lumora {
namespace {

const Logger& log() {
  static const auto* logger = new Logger("BrowserInstallerCoordinator");
  return *logger;
}

}  // namespace

BrowserInstallerClientViaXPC::BrowserInstallerClientViaXPC(FinishCallback didFinishCallback,
                                                           ProgressCallback progressCallback)
    : didFinishCallback_(std::move(didFinishCallback)),
      progressCallback_(std::move(progressCallback)) {}

void BrowserInstallerClientViaXPC::installationProgressCompletion(double completion) {
  log().info("Installation progress completion {:f}", completion);
  // The progress callback defaults to null, in which case progress is only logged.
  if (progressCallback_) progressCallback_(completion);
}

void BrowserInstallerClientViaXPC::installationDidFinishWithNewInstallTo(const Url& appFileURL) {
  log().info("Installation did finish with new install to {}", appFileURL.itemPath().string());
  didFinishCallback_(SuccessfulInstallationType::newInstall(appFileURL));
}

void BrowserInstallerClientViaXPC::installationDidFinishWithReInstallTo(const Url& appFileURL) {
  log().info("Installation did finish with reinstall to {}", appFileURL.itemPath().string());
  didFinishCallback_(SuccessfulInstallationType::reinstall(appFileURL));
}

void BrowserInstallerClientViaXPC::installationDidErrorith(const Error& error) {
  log().info("Installation did finish with error {}", error.localizedDescription());
  // Decoding succeeds only for codes of the installation error vocabulary. The decoded error
  // arrives wrapped, so its kind is authorizedScriptFailed. As the tests check, code 30 of that
  // domain comes back wrapped as noVersionsFound, and even the helper's own xpcInterrupted stays
  // wrapped.
  if (auto decoded = decodeInstallError(error.portable())) {
    didFinishCallback_(std::unexpected(BrowserInstallErrors::authorizedScriptFailed(*decoded)));
  } else {
    // Not one of the installer's own errors: its case stays "wrong error" for what is reported,
    // and the helper's words say what happened.
    didFinishCallback_(std::unexpected(
        BrowserInstallErrors::causedBy(BrowserInstallErrors::Case::wrongError, error.portable())));
  }
}

}  // namespace lumora
