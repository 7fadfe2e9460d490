/*
 * Adapts a WebInstallerManager to the screens' interfaces by forwarding every call to it.
 */
#include "app/ui/install_progress.h"

namespace lumora::ui {
namespace {

// One adapter serves both interfaces, since InstallerControl extends InstallProgress; it shares
// ownership of the manager.
class ManagerProgress final : public InstallerControl {
 public:
  explicit ManagerProgress(std::shared_ptr<WebInstallerManager> manager)
      : manager_(std::move(manager)) {}

  WebInstallerState state() const override { return manager_->state(); }
  std::optional<GetLatestResponse> latestMetadataResponse() const override {
    return manager_->latestMetadataResponse();
  }
  void setDelegate(std::weak_ptr<WebInstallerDelegate> delegate) override {
    manager_->setDelegate(std::move(delegate));
  }
  void userTappedInstall(InstallerChoices choices) override {
    manager_->userTappedInstall(choices);
  }

 private:
  const std::shared_ptr<WebInstallerManager> manager_;
};

}  // namespace

// Both factories build the same adapter; this one exposes only the progress reads and the
// delegate.
std::shared_ptr<InstallProgress> installProgressOf(std::shared_ptr<WebInstallerManager> manager) {
  return std::make_shared<ManagerProgress>(std::move(manager));
}

std::shared_ptr<InstallerControl> installerControlOf(std::shared_ptr<WebInstallerManager> manager) {
  return std::make_shared<ManagerProgress>(std::move(manager));
}

}  // namespace lumora::ui
