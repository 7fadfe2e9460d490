#pragma once

#include <functional>

#include "app/privileged/app_installer.h"
#include "engine/browser_installer.h"

namespace lumora {

// The client exported to the helper over the connection. Progress is logged and handed to the
// caller's callback, as on the direct road (the copy's progress is what tells a front end that
// the installed copy was replaced); an error is decoded: one of the installation vocabulary comes
// back wrapped in authorizedScriptFailed, any other becomes wrongError. Called on the
// connection's thread.
class BrowserInstallerClientViaXPC final : public BrowserInstallerClient {
 public:
  using FinishCallback = std::function<void(Result<SuccessfulInstallationType>)>;
  using ProgressCallback = std::function<void(double)>;

  explicit BrowserInstallerClientViaXPC(FinishCallback didFinishCallback,
                                        ProgressCallback progressCallback = nullptr);

  void installationProgressCompletion(double completion) override;
  void installationDidFinishWithNewInstallTo(const Url& appFileURL) override;
  void installationDidFinishWithReInstallTo(const Url& appFileURL) override;
  void installationDidErrorith(const Error& error) override;

 private:
  FinishCallback didFinishCallback_;
  ProgressCallback progressCallback_;
};

}  // namespace lumora
