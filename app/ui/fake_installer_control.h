#pragma once

#include <optional>
#include <vector>

#include "app/ui/install_progress.h"

namespace lumora::ui {

// A run that stands in one state, for the screens' tests: the state and the metadata are set by
// the test; the install presses are recorded.
class FakeInstallerControl final : public InstallerControl {
 public:
  struct Press {
    bool openAtStartup;
    bool addToDock;
    bool setAsDefault;
  };

  WebInstallerState state() const override { return currentState; }
  std::optional<GetLatestResponse> latestMetadataResponse() const override { return metadata; }
  void setDelegate(std::weak_ptr<WebInstallerDelegate> delegate) override {
    this->delegate = std::move(delegate);
  }
  void userTappedInstall(bool openAtStartup, bool addToDock, bool setAsDefault) override {
    presses.push_back({openAtStartup, addToDock, setAsDefault});
  }

  WebInstallerState currentState = WebInstallerState::notStarted();
  std::optional<GetLatestResponse> metadata;
  std::weak_ptr<WebInstallerDelegate> delegate;
  std::vector<Press> presses;
};

}  // namespace lumora::ui
