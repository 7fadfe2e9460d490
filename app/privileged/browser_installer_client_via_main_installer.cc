/*
 * Adapts the engine's client callbacks to two function objects given at construction. Progress
 * fractions are logged and then forwarded when a progress callback was set. Each finishing
 * callback turns its outcome into a Result for the finish callback, which is called without a
 * check and so must be set.
 */
#include "app/privileged/browser_installer_client_via_main_installer.h"

#include "platform/log/logger.h"

namespace lumora {
namespace {

// The logger is allocated once and never freed, so it stays usable even while static objects are
// being destroyed.
const Logger& log() {
  static const auto* logger = new Logger("BrowserInstallerCoordinator");
  return *logger;
}

}  // namespace

BrowserInstallerClientViaMainInstaller::BrowserInstallerClientViaMainInstaller(
    ProgressCallback progressCompletionCallback, FinishCallback didFinishCallback)
    : progressCompletionCallback_(std::move(progressCompletionCallback)),
      didFinishCallback_(std::move(didFinishCallback)) {}

void BrowserInstallerClientViaMainInstaller::installationProgressCompletion(double completion) {
  // {:f} prints six decimals, so 1.0 logs as "1.000000"; the coordinator tests match that exact
  // text.
  log().info("Installation progress completion {:f}", completion);
  if (progressCompletionCallback_) progressCompletionCallback_(completion);
}

void BrowserInstallerClientViaMainInstaller::installationDidFinishWithNewInstallTo(
    const Url& appFileURL) {
  log().info("Installation did finish with new install to {}", appFileURL.itemPath().string());
  // Which of the two finishing callbacks the engine calls decides newInstall or reinstall. The URL
  // is passed through unchanged.
  didFinishCallback_(SuccessfulInstallationType::newInstall(appFileURL));
}

void BrowserInstallerClientViaMainInstaller::installationDidFinishWithReInstallTo(
    const Url& appFileURL) {
  log().info("Installation did finish with reinstall to {}", appFileURL.itemPath().string());
  didFinishCallback_(SuccessfulInstallationType::reinstall(appFileURL));
}

// In process the engine's error is passed on unchanged, so the flow sees its own error types.
void BrowserInstallerClientViaMainInstaller::installationDidErrorith(const Error& error) {
  // This is logged at info level, not error; the coordinator tests look for it at info.
  log().info("Installation did finish with error {}", error.localizedDescription());
  didFinishCallback_(std::unexpected(error));
}

}  // namespace lumora
