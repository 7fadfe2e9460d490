#include "app/privileged/browser_installer_client_via_main_installer.h"

#include "engine/install_error_coding.h"
#include "platform/log/logger.h"

namespace lumora {
namespace {

const Logger& log() {
  static const Logger logger("BrowserInstallerCoordinator");
  return logger;
}

// The path as the log shows it: without the slash that ends a folder's URL.
std::string displayPath(const Url& url) {
  std::string path = url.path();
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

Error errorFromEngine(const PortableError& error) {
  if (auto install = decodeInstallError(error)) return *install;
  return PlatformError(error);
}

BrowserInstallerClientViaMainInstaller::BrowserInstallerClientViaMainInstaller(
    ProgressCallback progressCompletionCallback, FinishCallback didFinishCallback)
    : progressCompletionCallback_(std::move(progressCompletionCallback)),
      didFinishCallback_(std::move(didFinishCallback)) {}

void BrowserInstallerClientViaMainInstaller::installationProgressCompletion(double completion) {
  log().info("Installation progress completion {}", completion);
  if (progressCompletionCallback_) progressCompletionCallback_(completion);
}

void BrowserInstallerClientViaMainInstaller::installationDidFinishWithNewInstallTo(
    const Url& appFileURL) {
  log().info("Installation did finish with new install to {}", displayPath(appFileURL));
  didFinishCallback_(SuccessfulInstallationType::newInstall(appFileURL));
}

void BrowserInstallerClientViaMainInstaller::installationDidFinishWithReInstallTo(
    const Url& appFileURL) {
  log().info("Installation did finish with reinstall to {}", displayPath(appFileURL));
  didFinishCallback_(SuccessfulInstallationType::reinstall(appFileURL));
}

void BrowserInstallerClientViaMainInstaller::installationDidErrorith(const PortableError& error) {
  Error rebuilt = errorFromEngine(error);
  log().info("Installation did finish with error {}", rebuilt.localizedDescription());
  didFinishCallback_(std::unexpected(rebuilt));
}

}  // namespace lumora
