#pragma once

#include <functional>

#include "app/privileged/app_installer.h"
#include "engine/browser_installer.h"

namespace lumora {

// The client of the engine when it runs inside the installer: passes progress to the caller and
// hands the outcome to the coordinator. Called on the engine's (the caller's) thread.
class BrowserInstallerClientViaMainInstaller final : public BrowserInstallerClient {
 public:
  using ProgressCallback = std::function<void(double)>;
  using FinishCallback = std::function<void(Result<SuccessfulInstallationType>)>;

  BrowserInstallerClientViaMainInstaller(ProgressCallback progressCompletionCallback,
                                         FinishCallback didFinishCallback);

  void installationProgressCompletion(double completion) override;
  void installationDidFinishWithNewInstallTo(const Url& appFileURL) override;
  void installationDidFinishWithReInstallTo(const Url& appFileURL) override;
  void installationDidErrorith(const Error& error) override;

 private:
  ProgressCallback progressCompletionCallback_;
  FinishCallback didFinishCallback_;
};

}  // namespace lumora
