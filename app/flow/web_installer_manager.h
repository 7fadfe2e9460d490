#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include "app/flow/installer_options.h"
#include "app/flow/installer_services.h"
#include "app/flow/server_config.h"
#include "app/flow/web_installer_state.h"
#include "app/shared/get_latest_response.h"
#include "platform/error/error.h"
#include "platform/log/logger.h"
#include "platform/queue/serial_queue.h"
#include "platform/url/url.h"

namespace lumora {

// The observer of the manager's state; always called on the main queue.
class WebInstallerDelegate {
 public:
  virtual ~WebInstallerDelegate() = default;
  virtual void stateDidChange() = 0;
};

// The spine of the installer: runs the preparation pipeline in the background, waits for the
// install press, installs, applies the options, opens the browser and quits. One instance
// lives for the whole run; make it with create().
class WebInstallerManager : public std::enable_shared_from_this<WebInstallerManager> {
 public:
  using State = WebInstallerState;

  static std::shared_ptr<WebInstallerManager> create(InstallerServices services,
                                                     ServerConfig servers);
  WebInstallerManager(const WebInstallerManager&) = delete;
  WebInstallerManager& operator=(const WebInstallerManager&) = delete;

  // Main queue. Starts attribution, the pipeline and the fallback look-up; returns at once.
  void startDownloadInBackground();
  // Main queue. Records the choices and the permission to install; may start installation.
  void userTappedInstall(InstallerChoices choices);

  State state() const;
  std::optional<GetLatestResponse> latestMetadataResponse() const;
  // Whether the answer came without a signed manifest (a build that accepts that), so the
  // package is checked by its MD5 alone; known once latestMetadataResponse() is.
  bool packageCheckedByMd5Alone() const;
  // The package transfer's bytes, once it has reported any; the state carries only its ratio.
  std::optional<DownloadProgress> downloadProgress() const;
  std::optional<Url> fallbackDMGURL() const;
  // The error that ended the run, once one has; the lifecycle reports it as the run's outcome.
  std::optional<Error> failure() const;
  void setDelegate(std::weak_ptr<WebInstallerDelegate> delegate);

 private:
  WebInstallerManager(InstallerServices services, ServerConfig servers);

  void setState(State state);
  void runPreparationPipeline();
  void applyChoices(InstallerChoices choices);
  void tryInstall();
  // The installed copy's version when it is the offered one and no flag asks to replace it
  // anyway: nothing will change then.
  std::optional<std::string> installedVersionIfUnchanged() const;
  // Carries out a chosen option whose service answers at once (login item, Dock).
  Result<void> applyOption(InstallerOption option, const Url& appURL);
  void finish();
  void handleError(const Error& error);
  void showInstallFailedAlert();

  const InstallerServices services_;
  const ServerConfig servers_;
  const Logger log_{"WebInstallerManager"};

  // Read on the main queue, written on pipeline and service threads.
  mutable std::mutex mutex_;
  State state_ = State::notStarted();
  std::weak_ptr<WebInstallerDelegate> delegate_;
  std::optional<GetLatestResponse> latestMetadataResponse_;
  bool checkedByMd5Alone_ = false;
  std::optional<DownloadProgress> downloadProgress_;
  std::optional<Url> fallbackDMGURL_;
  std::optional<Error> failure_;

  // Touched only on serialQueue_, which orders both triggers of tryInstall.
  std::optional<std::filesystem::path> appToInstall_;
  std::optional<std::filesystem::path> packageToInstall_;  // the ZIP the app came from
  bool allowedToInstall_ = false;
  InstallerChoices choices_;

  SerialQueue serialQueue_{"org.lumora.webinstaller.webinstallermanager"};
};

}  // namespace lumora
