#pragma once

#include <memory>
#include <optional>

#include "app/flow/web_installer_manager.h"
#include "app/flow/web_installer_state.h"
#include "app/network/get_latest_response.h"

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

std::shared_ptr<InstallProgress> installProgressOf(std::shared_ptr<WebInstallerManager> manager);

}  // namespace lumora::ui
