/*
 * Tests the progress screen against a fake run. A table pins the status key, suffix and overall
 * fraction that renderedState gives each state. Screen tests publish states through the fake and
 * check the status line, the bar's target, what assistive tools read, the late version label, the
 * logo's geometry, and that the delegate expires with the screen.
 */
#include "app/ui/downloading_view_controller.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>

#include "app/ui/browser_loading_view.h"
#include "app/ui/image_view.h"
#include "app/ui/rendered_state.h"

namespace lumora::ui {
namespace {

using State = WebInstallerState;

TEST(RenderedStateTest, EveryStateGivesItsStatusAndOverallFraction) {
  struct Case {
    State state;
    const char* key;  // nullptr: the line stays as it is
    const char* suffix;
    double fraction;
  };
  // The fraction climbs through the run: downloading at half gives 0.2, installing at half 0.9.
  // The dots of the suffix vary, such as two after unzipping at half.
  const Case cases[] = {
      {State::notStarted(), "Please wait", "", 0},
      {State::downloading(0), "Please wait, downloading content", "...", 0},
      {State::downloading(0.5), "Please wait, downloading content", "...", 0.2},
      {State::waitingForTessera(1.0), "Please wait, downloading content", "...", 0.41},
      {State::unzippingMainZip(0.5), "Please wait, optimizing content", "..", 0.455},
      {State::unarchivingBrowserVia7Z(0.25), "Please wait, optimizing content", "...", 0.55},
      {State::readyToInstall(), "Please wait, installing", "...", 0.8},
      {State::installing(0.5), "Please wait, installing", "....", 0.9},
      {State::finished(false), nullptr, "", 1.0},
      {State::finished(true), nullptr, "", 1.0},
  };
  for (const auto& c : cases) {
    // Names the state in any failure, so the failing row can be found.
    SCOPED_TRACE(c.state.text());
    RenderedState rendered = renderedState(c.state);
    if (c.key) {
      ASSERT_TRUE(rendered.statusKey.has_value());
      EXPECT_EQ(rendered.statusKey->toStdString(), c.key);
      EXPECT_EQ(rendered.suffix.toStdString(), c.suffix);
    } else {
      EXPECT_FALSE(rendered.statusKey.has_value());
    }
    // Compared within 1e-12, so values such as 0.455 need not match to the last bit.
    EXPECT_NEAR(rendered.overallFraction, c.fraction, 1e-12);
  }
}

// Stands in for the run with a state and metadata the test sets directly; only publish notifies
// the screen.
class FakeProgress : public InstallProgress {
 public:
  State state() const override { return state_; }
  std::optional<GetLatestResponse> latestMetadataResponse() const override { return metadata_; }
  // Held weakly, as the run holds it, so a test can see it expire.
  void setDelegate(std::weak_ptr<WebInstallerDelegate> delegate) override { delegate_ = delegate; }

  // Changes the state and tells the delegate, as the run does on the main queue.
  void publish(State state) {
    state_ = state;
    // A delegate that is already destroyed is skipped.
    if (auto delegate = delegate_.lock()) delegate->stateDidChange();
  }

  State state_ = State::notStarted();
  std::optional<GetLatestResponse> metadata_;
  std::weak_ptr<WebInstallerDelegate> delegate_;
};

GetLatestResponse metadata(std::string version) {
  GetLatestResponse response;
  response.Version = std::move(version);
  return response;
}

class DownloadingViewControllerTest : public ::testing::Test {
 protected:
  std::shared_ptr<FakeProgress> progress = std::make_shared<FakeProgress>();
};

TEST_F(DownloadingViewControllerTest, RendersEachStateAsItIsPublishedAndFinishedKeepsTheLine) {
  progress->metadata_ = metadata("2.4.1");
  // The constructor renders once, so the first checks hold before any publish.
  DownloadingViewController screen(progress);
  EXPECT_EQ(screen.doingLabel().text(), "Please wait");
  EXPECT_EQ(screen.loadingView().loadedRatioTarget(), 0);
  ASSERT_FALSE(progress->delegate_.expired());

  progress->publish(State::unzippingMainZip(0.5));
  EXPECT_EQ(screen.doingLabel().text(), "Please wait, optimizing content..");
  EXPECT_NEAR(screen.loadingView().loadedRatioTarget(), 0.455, 1e-12);

  progress->publish(State::installing(1.0));
  EXPECT_EQ(screen.doingLabel().text(), "Please wait, installing....");
  // finished has no status key, so the installing line stays while the bar reaches 1.
  progress->publish(State::finished(true));
  EXPECT_EQ(screen.doingLabel().text(), "Please wait, installing....");
  EXPECT_EQ(screen.loadingView().loadedRatioTarget(), 1.0);
  EXPECT_EQ(screen.versionLabel().text(), "v. 2.4.1");
}

// The bar as assistive tools read it: a named progress bar, the status line as its description,
// and where the installation is as its value.
TEST_F(DownloadingViewControllerTest, AssistiveToolsReadTheBarsNameStatusAndValue) {
  DownloadingViewController screen(progress);
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(&screen.loadingView());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
  EXPECT_EQ(bar->text(QAccessible::Name), "Installation progress");
  ASSERT_NE(bar->valueInterface(), nullptr);
  EXPECT_EQ(bar->valueInterface()->minimumValue().toDouble(), 0);
  EXPECT_EQ(bar->valueInterface()->maximumValue().toDouble(), 100);
  // Half-way through downloading is 0.2 overall, which assistive tools read as 20 of 100.
  progress->publish(State::downloading(0.5));
  EXPECT_EQ(bar->text(QAccessible::Description), "Please wait, downloading content...");
  // Where the run is, not where the animation has got to.
  EXPECT_NEAR(bar->valueInterface()->currentValue().toDouble(), 20, 1e-9);
  progress->publish(State::installing(1.0));
  EXPECT_NEAR(bar->valueInterface()->currentValue().toDouble(), 100, 1e-9);
  EXPECT_TRUE(bar->state().focusable);
}

TEST_F(DownloadingViewControllerTest, VersionLabelAppearsOnceTheMetadataArrivesLate) {
  QWidget window;
  // Parented to a shown window, so isVisible reflects the label's own hidden state.
  auto* screen = new DownloadingViewController(progress, &window);
  window.show();
  // No metadata yet: the label is hidden but keeps its space.
  progress->publish(State::downloading(0));
  EXPECT_FALSE(screen->versionLabel().isVisible());
  int barTop = screen->loadingView().mapTo(&window, QPoint(0, 0)).y();

  progress->metadata_ = metadata("2.4.1");
  // Only this next publish picks up the metadata and shows the label.
  progress->publish(State::downloading(0.3));
  EXPECT_TRUE(screen->versionLabel().isVisible());
  EXPECT_EQ(screen->versionLabel().text(), "v. 2.4.1");
  EXPECT_EQ(screen->loadingView().mapTo(&window, QPoint(0, 0)).y(), barTop);  // nothing moved
}

TEST_F(DownloadingViewControllerTest,
       LogoIsFourHundredWideWithItsOwnProportionsAndTheBarIsTheDelegatesAfterTheScreenGoes) {
  {
    DownloadingViewController screen(progress);
    const auto& logo = screen.companyLogoImageView();
    ASSERT_TRUE(logo.image().has_value());
    EXPECT_EQ(logo.width(), 400);
    // The expected height follows the image's own proportions at width 400, as the constructor
    // computes it.
    EXPECT_EQ(logo.height(),
              qRound(400 * logo.image()->size().height() / logo.image()->size().width()));
    screen.resize(800, 561);
    screen.show();
    // In a screen 800 wide, a logo 400 wide sits at x = 200, centred.
    EXPECT_EQ(logo.mapTo(&screen, QPoint(0, 0)), QPoint(200, 180));
  }
  // The screen is gone: the run's weak reference no longer reaches it.
  EXPECT_TRUE(progress->delegate_.expired());
}

}  // namespace
}  // namespace lumora::ui
