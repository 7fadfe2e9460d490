#pragma once

#include <functional>

#include "app/privileged/app_installer.h"
#include "engine/browser_installer.h"

namespace lumora {

// The client exported to the helper over the connection. Progress is only logged; an error is
// decoded: one of the installation vocabulary comes back wrapped in authorizedScriptFailed, any
// other becomes wrongError. Called on the connection's thread.
class BrowserInstallerClientViaXPC final : public BrowserInstallerClient {
 public:
  using FinishCallback = std::function<void(Result<SuccessfulInstallationType>)>;

  explicit BrowserInstallerClientViaXPC(FinishCallback didFinishCallback);

  void installationProgressCompletion(double completion) override;
  void installationDidFinishWithNewInstallTo(const Url& appFileURL) override;
  void installationDidFinishWithReInstallTo(const Url& appFileURL) override;
  void installationDidErrorith(const Error& error) override;

 private:
  FinishCallback didFinishCallback_;
};

}  // namespace lumora
