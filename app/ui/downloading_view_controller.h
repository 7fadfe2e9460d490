#pragma once

#include <QWidget>
#include <memory>

#include "app/ui/install_progress.h"

class QLabel;
namespace Ui {
class DownloadingView;
}

namespace lumora::ui {

class BrowserLoadingView;
class ImageView;

// The progress screen ("DownloadingView"): the logo, a status line, the version being installed
// and the bar. It is the run's delegate from its construction on and renders every state change
// as a status text and one overall fraction of the whole run.
class DownloadingViewController final : public QWidget {
  Q_OBJECT

 public:
  explicit DownloadingViewController(std::shared_ptr<InstallProgress> installManager,
                                     QWidget* parent = nullptr);
  ~DownloadingViewController() override;

  // Renders the run's current state; the run calls it on the main queue after every change.
  void stateDidChange();

  QLabel& doingLabel() const;
  QLabel& versionLabel() const;
  BrowserLoadingView& loadingView() const;
  ImageView& companyLogoImageView() const;

 private:
  void viewDidLoad();

  std::unique_ptr<Ui::DownloadingView> ui_;
  const std::shared_ptr<InstallProgress> installManager_;
  // What the run holds weakly; it lives as long as this screen.
  std::shared_ptr<WebInstallerDelegate> delegate_;
};

}  // namespace lumora::ui
