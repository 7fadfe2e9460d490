#pragma once

#include <memory>
#include <optional>

#include "app/flow/web_installer_manager.h"
#include "app/flow/web_installer_state.h"
#include "app/shared/get_latest_response.h"

namespace lumora::ui {

// What the progress screen reads of the run. Why an interface: the screen's tests show every
// state without running a pipeline. The real one is the manager, through installProgressOf().
class InstallProgress {
 public:
  virtual ~InstallProgress() = default;
  virtual WebInstallerState state() const = 0;
  virtual std::optional<GetLatestResponse> latestMetadataResponse() const = 0;
  virtual void setDelegate(std::weak_ptr<WebInstallerDelegate> delegate) = 0;
};

// What the first screen needs of the run besides the progress: the install press with the
// user's choices. The real one is the manager, through installerControlOf().
class InstallerControl : public InstallProgress {
 public:
  virtual void userTappedInstall(InstallerChoices choices) = 0;
};

std::shared_ptr<InstallProgress> installProgressOf(std::shared_ptr<WebInstallerManager> manager);
std::shared_ptr<InstallerControl> installerControlOf(std::shared_ptr<WebInstallerManager> manager);

}  // namespace lumora::ui
