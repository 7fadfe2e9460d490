#pragma once

#include <filesystem>

#include "platform/error/error.h"
#include "platform/url/url.h"

namespace lumora {

// Why an interface: opening the installed browser or a web page must start nothing in tests.
// The real one is SystemWorkspace; RecordingWorkspace (recording_workspace.h) is the double.
class Workspace {
 public:
  virtual ~Workspace() = default;
  // Starts the application bundle at the path as the system names it ("/Applications/…").
  virtual Result<void> openApplication(const std::filesystem::path& bundle) = 0;
  // Shows a web page in the user's browser.
  virtual Result<void> openURL(const Url& url) = 0;
};

// An application bundle is opened by starting its Contents/MacOS/<CFBundleExecutable> detached
// (own session, standard streams on /dev/null, not waited for); system locations such as
// /Applications resolve under the system root. Web pages go to xdg-open, also detached.
class SystemWorkspace final : public Workspace {
 public:
  explicit SystemWorkspace(std::filesystem::path systemRoot,
                           std::filesystem::path urlOpener = "/usr/bin/xdg-open");

  Result<void> openApplication(const std::filesystem::path& bundle) override;
  Result<void> openURL(const Url& url) override;

 private:
  std::filesystem::path systemRoot_;
  std::filesystem::path urlOpener_;
};

// Where the bundle of a path as the system names it lies here: paths in /Applications, /Library
// and /System resolve under `systemRoot`, any other path stays as it is.
std::filesystem::path resolvedApplicationPath(const std::filesystem::path& bundle,
                                              const std::filesystem::path& systemRoot);

}  // namespace lumora
