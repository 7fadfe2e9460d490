/*
 * Builds the installer's first screen from the generated form and keeps the "More" section, the
 * window height and the option rows in step. The constructor wires the form and its two actions,
 * then runs the view setup. Setup styles, localizes and sizes the parts, removes hidden option
 * rows and ends with a toggle, so the screen opens expanded. Each toggle flips the expanded flag,
 * starts a fade of the surviving rows, resizes the window with the top edge fixed and flips the
 * arrow. The install press reads the surviving checkboxes, hands the choices to the install
 * control and puts the progress screen in this screen's place.
 */
#include "app/ui/main_view_controller.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <cmath>

#include "app/ui/browser_button.h"
#include "app/ui/browser_checkbox.h"
#include "app/ui/browser_text_with_links.h"
#include "app/ui/disclosure_button.h"
#include "app/ui/downloading_view_controller.h"
#include "app/ui/image_view.h"
#include "app/ui/installer_window.h"
#include "app/ui/localization.h"
#include "app/ui/named_assets.h"
#include "app/ui/window_layout.h"
#include "ui_MainView.h"

namespace lumora::ui {
namespace {

// The row's opacity effect, made on first use.
QGraphicsOpacityEffect& opacityOf(QWidget& row) {
  // Reuses the row's effect when it is already an opacity effect, so repeated fades animate one
  // object and keep its current value as their start.
  if (auto* effect = qobject_cast<QGraphicsOpacityEffect*>(row.graphicsEffect())) return *effect;
  // Parented to the row, so the effect goes away when the row is deleted.
  auto* effect = new QGraphicsOpacityEffect(&row);
  row.setGraphicsEffect(effect);
  return *effect;
}

}  // namespace

MainViewController::MainViewController(InstallerWindow* window,
                                       std::shared_ptr<InstallerControl> installManager,
                                       std::shared_ptr<AnalyticsSender> analytics,
                                       std::shared_ptr<Workspace> workspace,
                                       const std::string& legalHost, OptionRows optionRows)
    : ui_(std::make_unique<Ui::MainView>()),
      installManager_(std::move(installManager)),
      analytics_(std::move(analytics)),
      optionRows_(optionRows),
      window_(window) {
  // The form must exist before the row pointers below are copied from it and before any connection
  // to its widgets.
  ui_->setupUi(this);
  importSettingsStackView_ = ui_->importSettingsStackView;
  runtAtStartupStackView_ = ui_->runtAtStartupStackView;
  setAsDefaultStackView_ = ui_->setAsDefaultStackView;
  addToDockStackView_ = ui_->addToDockStackView;
  ui_->legalTextView->setServices(analytics_, std::move(workspace));
  ui_->legalTextView->setLegalHost(legalHost);
  connect(ui_->installButton, &BrowserButton::triggered, this,
          &MainViewController::installButtonTapped);
  connect(ui_->moreExpander, &DisclosureButton::activated, this,
          &MainViewController::moreArrowDownClicked);
  // Runs last, once every member and connection is in place, because it ends by calling the toggle
  // slot.
  viewDidLoad();
}

MainViewController::~MainViewController() = default;

void MainViewController::viewDidLoad() {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, namedColor("More Bottom Tab Background"));
  setPalette(palette);
  setAutoFillBackground(true);
  QPalette white = ui_->background->palette();
  white.setColor(QPalette::Window, Qt::white);
  ui_->background->setPalette(white);
  const QColor textColor = namedColor("More Bottom Tab Text Foreground");

  // Translates after the form is built, so the texts set in the form are the keys passed to the
  // translation lookup.
  localizeViewTree();
  // Only labels under the expander and the options stack get the tab text colour; other labels
  // keep the form's colours.
  for (auto* label : ui_->moreExpander->findChildren<QLabel*>()) {
    QPalette labelPalette = label->palette();
    labelPalette.setColor(QPalette::WindowText, textColor);
    label->setPalette(labelPalette);
  }
  for (auto* label : ui_->moreVerticalStackView->findChildren<QLabel*>()) {
    QPalette labelPalette = label->palette();
    labelPalette.setColor(QPalette::WindowText, textColor);
    label->setPalette(labelPalette);
  }

  ImageView& logo = *ui_->companyLogoImageView;
  int logoHeight = logo.height();
  // Keeps the logo's aspect ratio at the fixed width: an image of 200×50 at a width of 400 gives
  // 400·50/200 = 100. Without an image, or with a zero width, the current height stays.
  if (logo.image() && logo.image()->size().width() > 0) {
    logoHeight =
        static_cast<int>(std::lround(window_layout::kCompanyLogoWidth *
                                     logo.image()->size().height() / logo.image()->size().width()));
  }
  logo.setFixedSize(window_layout::kCompanyLogoWidth, logoHeight);
  ui_->companyLogoTopPadding->changeSize(0, window_layout::kCompanyLogoTopPadding,
                                         QSizePolicy::Minimum, QSizePolicy::Fixed);
  ui_->contentLayout->invalidate();

  ImageView& arrow = *ui_->arrowDownImageView;
  if (arrow.imageName() != "arrow_down") arrow.setImageName("arrow_down");
  arrow.setTintColor(textColor);
  // Sets the arrow closed with no animation; the toggle at the end of setup then flips it open
  // with an animation.
  setArrowOrientation(false, false);

  // Indexes follow the OptionRows order: import settings, run at startup, set as default, add to
  // Dock.
  applyOptionRow(optionRows_[0], importSettingsStackView_, ui_->importSettingsCheckbox);
  applyOptionRow(optionRows_[1], runtAtStartupStackView_, ui_->runtAtStartupCheckbox);
  applyOptionRow(optionRows_[2], setAsDefaultStackView_, ui_->setAsDefaultCheckbox);
  applyOptionRow(optionRows_[3], addToDockStackView_, ui_->addToDockCheckbox);

  // Starts a fade towards 0 while the flag is still false; the toggle right after stops it and
  // fades the rows towards 1.
  setRowOpacity();
  moreArrowDownClicked();
}

void MainViewController::localizeViewTree() {
  for (auto* label : findChildren<QLabel*>()) label->setText(localizedString(label->text()));
  for (auto* button : findChildren<BrowserButton*>()) {
    button->setText(localizedString(button->text()));
  }
}

void MainViewController::applyOptionRow(MoreCheckboxState state, QPointer<QWidget>& row,
                                        BrowserCheckbox* checkbox) {
  switch (state) {
    case MoreCheckboxState::visibleAndOnByDefault:
      checkbox->setIsChecked(true);
      break;
    case MoreCheckboxState::visibleAndOffByDefault:
      checkbox->setIsChecked(false);
      break;
    case MoreCheckboxState::hidden:
      // Removed from the window for good: nothing can show it again.
      delete row.data();
      break;
  }
}

void MainViewController::setRowOpacity() {
  // The flag must already hold the new state, so callers flip it before calling this.
  const qreal alpha = isMoreExpanded_ ? 1.0 : 0.0;
  if (rowFade_) rowFade_->stop();  // deletes itself when stopped
  // A fresh group each call; stopping the previous one first keeps two fades from driving the same
  // effect at once.
  auto* fade = new QParallelAnimationGroup(this);
  std::vector<QPointer<QWidget>> rows = {importSettingsStackView_, runtAtStartupStackView_,
                                         addToDockStackView_, setAsDefaultStackView_};
  for (const auto& row : rows) {
    // A row removed by applyOptionRow reads as null through its QPointer and is skipped.
    if (!row) continue;
    auto* animation = new QPropertyAnimation(&opacityOf(*row), "opacity", fade);
    animation->setDuration(static_cast<int>(kRowFadeSeconds * 1000));
    animation->setEndValue(alpha);
    fade->addAnimation(animation);
  }
  // Pins each row's final opacity once the fade ends; the row pointers are copied, so a row
  // deleted in between is skipped.
  connect(fade, &QAbstractAnimation::finished, this, [rows, alpha] {
    for (const auto& row : rows) {
      if (row) opacityOf(*row).setOpacity(alpha);
    }
  });
  rowFade_ = fade;
  fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void MainViewController::moreArrowDownClicked() {
  // Flipped before the fade and the height are chosen, since both read it.
  isMoreExpanded_ = !isMoreExpanded_;
  setRowOpacity();
  // With the shipped rows the expanded height is 682 and the collapsed one 608.
  int target = isMoreExpanded_ ? window_layout::expandedWindowHeight(optionRows_)
                               : window_layout::kCollapsedMainWindowHeight;
  // The window may already be gone; then only the screen's own state changes.
  if (window_) window_->setFrameHeight(target, true, InstallerWindow::FixedEdge::top);
  ui_->moreExpander->setExpanded(isMoreExpanded_);
  setArrowOrientation(isMoreExpanded_, true);
}

void MainViewController::setArrowOrientation(bool open, bool animated) {
  // The view mirrors about its own middle, so the arrow stays where it is.
  ui_->arrowDownImageView->setMirrored(open, animated ? kArrowFlipSeconds : 0);
}

void MainViewController::installButtonTapped() {
  // Logged first, so the click is recorded even when the window is gone.
  analytics_->log(
      {AnalyticsCategory::webInstaller, AnalyticsObject::installButton, AnalyticsAction::click});
  // A row removed from the window takes its checkbox with it: its option is off. The
  // run-at-startup row is hidden in this configuration and is not read.
  InstallerChoices choices;
  choices.set(InstallerOption::addToDock,
              addToDockStackView_ && ui_->addToDockCheckbox->isChecked());
  choices.set(InstallerOption::setAsDefaultBrowser,
              setAsDefaultStackView_ && ui_->setAsDefaultCheckbox->isChecked());
  // The choices are handed over before the screen changes, so the run starts whether or not a
  // window is left to show progress.
  installManager_->userTappedInstall(choices);
  if (!window_) return;
  otherVC_ = new DownloadingViewController(installManager_, window_);
  window_->setContentView(otherVC_);
  // The pressed button is gone with its screen; the focus goes where the news now is.
  otherVC_->setFocus(Qt::OtherFocusReason);
  // The bottom edge stays put, so the window shrinks from the top to the progress screen's height
  // of 561.
  window_->setFrameHeight(window_layout::kProgressScreenWindowHeight, true,
                          InstallerWindow::FixedEdge::bottom);
}

}  // namespace lumora::ui
