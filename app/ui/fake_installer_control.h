#pragma once

#include <optional>
#include <vector>

#include "app/ui/install_progress.h"

namespace lumora::ui {

// A run that stands in one state, for the screens' tests: the state and the metadata are set by
// the test; the install presses are recorded.
class FakeInstallerControl final : public InstallerControl {
 public:
  WebInstallerState state() const override { return currentState; }
  std::optional<GetLatestResponse> latestMetadataResponse() const override { return metadata; }
  void setDelegate(std::weak_ptr<WebInstallerDelegate> delegate) override {
    this->delegate = std::move(delegate);
  }
  void userTappedInstall(InstallerChoices choices) override { presses.push_back(choices); }

  WebInstallerState currentState = WebInstallerState::notStarted();
  std::optional<GetLatestResponse> metadata;
  std::weak_ptr<WebInstallerDelegate> delegate;
  std::vector<InstallerChoices> presses;
};

}  // namespace lumora::ui
