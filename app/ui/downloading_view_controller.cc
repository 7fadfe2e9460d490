/*
 * Builds the progress screen from its designer form, registers a delegate the run holds weakly,
 * and redraws the version, status line and bar on each change the run reports. The constructor
 * styles the labels, renders the current state once, then sizes the logo; after that,
 * stateDidChange arrives only through the delegate.
 */
#include "app/ui/downloading_view_controller.h"

#include <QPointer>
#include <cmath>

#include "app/ui/browser_loading_view.h"
#include "app/ui/image_view.h"
#include "app/ui/localization.h"
#include "app/ui/named_assets.h"
#include "app/ui/rendered_state.h"
#include "app/ui/window_layout.h"
#include "ui_DownloadingView.h"

namespace lumora::ui {
namespace {

// Seconds the bar takes to move to each new fraction.
constexpr double kBarAnimationDuration = 0.2;

class Delegate final : public WebInstallerDelegate {
 public:
  explicit Delegate(DownloadingViewController* screen) : screen_(screen) {}
  void stateDidChange() override {
    if (screen_) screen_->stateDidChange();
  }

 private:
  // A QPointer, so a notice arriving after the screen is destroyed does nothing.
  QPointer<DownloadingViewController> screen_;
};

void styleLabel(QLabel& label, int pixelSize) {
  QFont font = label.font();
  font.setPixelSize(pixelSize);
  label.setFont(font);
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, namedColor("Below Logo Text Foreground"));
  label.setPalette(palette);
}

}  // namespace

DownloadingViewController::DownloadingViewController(
    std::shared_ptr<InstallProgress> installManager, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::DownloadingView>()),
      installManager_(std::move(installManager)) {
  ui_->setupUi(this);
  // The screen keeps the only strong reference and the run gets a weak_ptr, so destroying the
  // screen ends the notices; the tests check this with expired().
  delegate_ = std::make_shared<Delegate>(this);
  installManager_->setDelegate(delegate_);
  viewDidLoad();
}

DownloadingViewController::~DownloadingViewController() = default;

void DownloadingViewController::viewDidLoad() {
  QPalette palette = ui_->background->palette();
  palette.setColor(QPalette::Window, Qt::white);
  ui_->background->setPalette(palette);
  styleLabel(*ui_->doingLabel, 13);
  styleLabel(*ui_->versionLabel, 11);
  // The version may come later than the screen; the lines below it stay where they are.
  QSizePolicy versionPolicy = ui_->versionLabel->sizePolicy();
  versionPolicy.setRetainSizeWhenHidden(true);
  ui_->versionLabel->setSizePolicy(versionPolicy);
  // The screen's focus is the bar: a screen reader announces it, named, with the status line
  // as its description, when the screen takes over from the first one.
  ui_->loadingView->setAccessibleName(localizedString("Installation progress"));
  setFocusProxy(ui_->loadingView);

  // Renders before any change is published, so a notStarted run already shows "Please wait" and a
  // bar at 0.
  stateDidChange();

  const auto& logo = ui_->companyLogoImageView->image();
  int height = ui_->companyLogoImageView->height();
  // The height keeps the image's proportions at the fixed logo width; an image 200 by 50 gives 400
  // * 50 / 200 = 100. With no image or a zero width, the designer's height stays.
  if (logo && logo->size().width() > 0) {
    height = static_cast<int>(std::lround(window_layout::kCompanyLogoWidth * logo->size().height() /
                                          logo->size().width()));
  }
  ui_->companyLogoImageView->setFixedSize(window_layout::kCompanyLogoWidth, height);
  ui_->companyLogoTopPadding->changeSize(0, window_layout::kCompanyLogoTopPadding,
                                         QSizePolicy::Minimum, QSizePolicy::Fixed);
  // Makes the layout take up the new fixed size and spacer height.
  ui_->contentLayout->invalidate();
}

void DownloadingViewController::stateDidChange() {
  if (auto metadata = installManager_->latestMetadataResponse()) {
    ui_->versionLabel->setText("v. " + QString::fromStdString(metadata->Version));
    // Shown again here: the screen may have appeared before the metadata arrived.
    ui_->versionLabel->show();
  } else {
    ui_->versionLabel->hide();
  }

  RenderedState rendered = renderedState(installManager_->state());
  // States with no status key, such as finished, leave the line and its description as they were.
  if (rendered.statusKey) {
    ui_->doingLabel->setText(localizedString(*rendered.statusKey) + rendered.suffix);
    // The bar's description copies the line, so screen readers hear the same status that is shown.
    ui_->loadingView->setAccessibleDescription(ui_->doingLabel->text());
  }
  // Set even when the text is kept, so finished still takes the bar to 1.
  ui_->loadingView->setRatio(rendered.overallFraction, kBarAnimationDuration);
}

QLabel& DownloadingViewController::doingLabel() const {
  return *ui_->doingLabel;
}

QLabel& DownloadingViewController::versionLabel() const {
  return *ui_->versionLabel;
}

BrowserLoadingView& DownloadingViewController::loadingView() const {
  return *ui_->loadingView;
}

ImageView& DownloadingViewController::companyLogoImageView() const {
  return *ui_->companyLogoImageView;
}

}  // namespace lumora::ui
