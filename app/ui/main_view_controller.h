#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "app/shared/analytics_sender.h"
#include "app/ui/downloading_view_controller.h"
#include "app/ui/install_progress.h"
#include "app/ui/window_layout.h"
#include "platform/workspace/workspace.h"

class QParallelAnimationGroup;
namespace Ui {
class MainView;
}

namespace lumora::ui {

class BrowserCheckbox;
class ImageView;
class InstallerWindow;

// The first screen ("MainView"): the logo, the install button, the legal sentence and the
// "More" section with the option rows. Opens with "More" expanded; the toggle animates the
// window's height with the top edge fixed. The install press hands the user's choices to the
// run and replaces this screen with the progress screen.
class MainViewController final : public QWidget {
  Q_OBJECT

 public:
  // The option rows' states in the order import settings, run at startup, set as default, add
  // to Dock.
  using OptionRows = std::array<MoreCheckboxState, 4>;

  MainViewController(InstallerWindow* window, std::shared_ptr<InstallerControl> installManager,
                     std::shared_ptr<AnalyticsSender> analytics,
                     std::shared_ptr<Workspace> workspace, const std::string& legalHost,
                     OptionRows optionRows = window_layout::kOptionRows);
  ~MainViewController() override;

  // The two actions of the interface file.
  void installButtonTapped();
  void moreArrowDownClicked();

  bool isMoreExpanded() const { return isMoreExpanded_; }
  // The progress screen once the install button was pressed.
  DownloadingViewController* otherVC() const { return otherVC_; }

  // Outlets, for the application and tests (a removed row is null).
  const Ui::MainView& ui() const { return *ui_; }
  QWidget* importSettingsStackView() const { return importSettingsStackView_; }
  QWidget* runtAtStartupStackView() const { return runtAtStartupStackView_; }
  QWidget* setAsDefaultStackView() const { return setAsDefaultStackView_; }
  QWidget* addToDockStackView() const { return addToDockStackView_; }

  static constexpr double kRowFadeSeconds = 0.3;
  static constexpr double kArrowFlipSeconds = 0.2;

 private:
  void viewDidLoad();
  void localizeViewTree();
  void applyOptionRow(MoreCheckboxState state, QPointer<QWidget>& row, BrowserCheckbox* checkbox);
  void setRowOpacity();
  void setArrowOrientation(bool open, bool animated);

  std::unique_ptr<Ui::MainView> ui_;
  bool isMoreExpanded_ = false;
  QPointer<QWidget> importSettingsStackView_;
  QPointer<QWidget> runtAtStartupStackView_;
  QPointer<QWidget> setAsDefaultStackView_;
  QPointer<QWidget> addToDockStackView_;
  const std::shared_ptr<InstallerControl> installManager_;
  const std::shared_ptr<AnalyticsSender> analytics_;
  const OptionRows optionRows_;
  QPointer<InstallerWindow> window_;
  QPointer<QParallelAnimationGroup> rowFade_;
  QPointer<DownloadingViewController> otherVC_;
};

}  // namespace lumora::ui
