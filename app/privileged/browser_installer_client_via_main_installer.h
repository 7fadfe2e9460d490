#pragma once

#include <functional>

#include "app/privileged/browser_installation.h"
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
  void installationDidErrorith(const PortableError& error) override;

 private:
  ProgressCallback progressCompletionCallback_;
  FinishCallback didFinishCallback_;
};

// An error that the engine reported, back as an Error: a BrowserInstallErrors value is rebuilt
// from its code; any other error keeps its domain, code and description.
Error errorFromEngine(const PortableError& error);

}  // namespace lumora
