/*
 * Tests the first screen inside a real installer window: how it opens, how "More" toggles, the
 * rows and checkboxes that each configuration keeps, what the install press sends and shows, and
 * what assistive tools read. The fixture builds an 800×608 window at a fixed top-left, puts a new
 * screen in it and offers helpers that wait for the height and every animation to end. Each
 * expected height is checked against the window's geometry so that the fixed edge is verified too.
 * Checks read the screen's public accessors and form widgets only.
 */
#include "app/ui/main_view_controller.h"

#include <gtest/gtest.h>

#include <QAbstractAnimation>
#include <QAccessible>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QTest>
#include <optional>

#include "app/shared/shared_doubles.h"
#include "app/ui/browser_button.h"
#include "app/ui/browser_checkbox.h"
#include "app/ui/browser_loading_view.h"
#include "app/ui/downloading_view_controller.h"
#include "app/ui/fake_installer_control.h"
#include "app/ui/image_view.h"
#include "app/ui/installer_window.h"
#include "app/ui/localization.h"
#include "app/ui/named_assets.h"
#include "platform/workspace/recording_workspace.h"
#include "ui_MainView.h"

namespace lumora::ui {
namespace {

using S = MoreCheckboxState;
using Rows = MainViewController::OptionRows;

using O = InstallerOption;

// A run that is downloading when the screen opens.
std::shared_ptr<FakeInstallerControl> downloadingRun() {
  auto control = std::make_shared<FakeInstallerControl>();
  // Gives the fake control a running download, so the progress screen has a state to show once
  // Install is pressed.
  control->currentState = WebInstallerState::downloading(0.25);
  return control;
}

// The shipped rows: import settings and run at startup hidden, the other two on.
constexpr Rows kShipped = window_layout::kOptionRows;
// Fixed so that each test can check which window edge stayed put while the height changed.
constexpr QPoint kWindowTopLeft(120, 90);

class MainViewControllerTest : public ::testing::Test {
 protected:
  void open(Rows rows = kShipped) {
    // A new window each call; resetting the pointer destroys the previous window and the screen it
    // owns, so a test may open several times.
    window = std::make_unique<InstallerWindow>("Lumora Installer", 800, 608);
    window->setGeometry(QRect(kWindowTopLeft, QSize(800, 608)));
    window->show();
    screen =
        new MainViewController(window.get(), control, analytics,
                               std::make_shared<RecordingWorkspace>(), "https://legal.test", rows);
    window->setContentView(screen);
  }

  // Lets every animation under way end.
  bool settle(int height) {
    // Waits first for the target height, then for no animation objects under the screen or window;
    // this relies on finished animations deleting themselves. Each wait gives up after 3000 ms and
    // the test then fails.
    return QTest::qWaitFor([&] { return window->height() == height; }, 3000) &&
           QTest::qWaitFor([&] { return allAnimationsEnded(); }, 3000);
  }
  bool allAnimationsEnded() const {
    return screen->findChildren<QAbstractAnimation*>().isEmpty() &&
           window->findChildren<QAbstractAnimation*>().isEmpty();
  }

  static double opacity(QWidget* row) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(row->graphicsEffect());
    // A row that never got an opacity effect counts as fully shown.
    return effect ? effect->opacity() : 1.0;
  }
  bool rowsShow(double expected) const {
    // Only the two rows the shipped configuration keeps are checked.
    for (QWidget* row : {screen->setAsDefaultStackView(), screen->addToDockStackView()}) {
      if (opacity(row) != expected) return false;
    }
    return true;
  }
  bool noHiddenRowInWindow() const {
    // Looks the removed rows up by their form object names, so a row that is merely invisible
    // would still be found.
    return !window->findChild<QWidget*>("importSettingsStackView") &&
           !window->findChild<QWidget*>("runtAtStartupStackView");
  }
  void clickMore() {
    // Clicks the expander's centre, the way a user toggles "More".
    QTest::mouseClick(screen->ui().moreExpander, Qt::LeftButton, {},
                      screen->ui().moreExpander->rect().center());
  }

  std::shared_ptr<FakeInstallerControl> control = downloadingRun();
  std::shared_ptr<testing::RecordingAnalyticsSender> analytics =
      std::make_shared<testing::RecordingAnalyticsSender>();
  std::unique_ptr<InstallerWindow> window;
  MainViewController* screen = nullptr;  // owned by the window
};

// The screen opens expanded because setup ends with a toggle from the collapsed flag.
TEST_F(MainViewControllerTest, OpensExpandedAt682WithTheTopEdgeFixedAndTheArrowMirrored) {
  open();
  EXPECT_TRUE(screen->isMoreExpanded());
  ASSERT_TRUE(settle(682));
  EXPECT_EQ(window->geometry(), QRect(kWindowTopLeft, QSize(800, 682)));
  EXPECT_TRUE(screen->ui().arrowDownImageView->isMirrored());
  // A mirrored arrow has a vertical scale of -1; closed it is 1.
  EXPECT_EQ(screen->ui().arrowDownImageView->verticalScale(), -1);
  EXPECT_TRUE(rowsShow(1.0));
  EXPECT_TRUE(noHiddenRowInWindow());
  EXPECT_TRUE(screen->setAsDefaultStackView()->isVisibleTo(window.get()));
}

TEST_F(MainViewControllerTest, ViewLoadedStepsStyleLocalizeAndSizeTheScreen) {
  // German is active only while the screen is built; switching back to English afterwards must not
  // change the texts, since they are translated once at construction.
  installTranslations(QLocale(QLocale::German));
  open();
  installTranslations(QLocale(QLocale::English));
  const auto& ui = screen->ui();
  EXPECT_EQ(screen->palette().color(QPalette::Window), namedColor("More Bottom Tab Background"));
  EXPECT_EQ(ui.moreLabel->text(), "Mehr");
  EXPECT_EQ(ui.addToDockLabel->text(), "Zum Dock hinzufügen");
  EXPECT_EQ(ui.installButton->text(), "Installieren");
  EXPECT_EQ(ui.addToDockLabel->palette().color(QPalette::WindowText),
            namedColor("More Bottom Tab Text Foreground"));
  const auto& logo = *ui.companyLogoImageView;
  EXPECT_EQ(logo.width(), 400);
  // The logo keeps its aspect ratio at the width of 400, rounded as the screen rounds it.
  EXPECT_EQ(logo.height(),
            qRound(400 * logo.image()->size().height() / logo.image()->size().width()));
  ASSERT_TRUE(settle(682));
  EXPECT_EQ(logo.mapTo(window.get(), QPoint(0, 0)).y(), 180);
  EXPECT_EQ(ui.arrowDownImageView->tintColor(), namedColor("More Bottom Tab Text Foreground"));
  EXPECT_TRUE(ui.addToDockCheckbox->isChecked());
  EXPECT_TRUE(ui.setAsDefaultCheckbox->isChecked());
}

// Two toggles must bring back the same geometry, arrow scale and row opacity, and the removed rows
// stay out of the window throughout.
TEST_F(MainViewControllerTest, TwoTogglesRestoreHeightArrowAndRowsAndAHiddenRowNeverShows) {
  open();
  ASSERT_TRUE(settle(682));

  clickMore();
  EXPECT_FALSE(screen->isMoreExpanded());
  ASSERT_TRUE(settle(608));
  EXPECT_EQ(window->geometry(), QRect(kWindowTopLeft, QSize(800, 608)));
  EXPECT_FALSE(screen->ui().arrowDownImageView->isMirrored());
  EXPECT_EQ(screen->ui().arrowDownImageView->verticalScale(), 1);
  EXPECT_TRUE(rowsShow(0.0));
  EXPECT_TRUE(noHiddenRowInWindow());

  clickMore();
  ASSERT_TRUE(settle(682));
  EXPECT_EQ(window->geometry(), QRect(kWindowTopLeft, QSize(800, 682)));
  EXPECT_EQ(screen->ui().arrowDownImageView->verticalScale(), -1);
  EXPECT_TRUE(rowsShow(1.0));
  EXPECT_TRUE(noHiddenRowInWindow());
}

TEST_F(MainViewControllerTest, ATogglePressedDuringTheAnimationEndsAtItsOwnTarget) {
  open();
  // The second toggle starts before the opening animation ends; the later target of 608 must win
  // and the top edge must still be the opening one.
  clickMore();  // while the opening animation runs
  ASSERT_TRUE(settle(608));
  EXPECT_EQ(window->geometry().top(), kWindowTopLeft.y());
  EXPECT_EQ(screen->ui().arrowDownImageView->verticalScale(), 1);
  EXPECT_TRUE(rowsShow(0.0));
}

TEST_F(MainViewControllerTest, RowsFollowTheirConfiguredStatesAndTheWindowTheirNumber) {
  struct Case {
    Rows rows;
    int expandedHeight;
    std::array<std::optional<bool>, 4> checked;  // nullopt: the row is gone
  } cases[] = {
      {kShipped, 682, {std::nullopt, std::nullopt, true, true}},
      {{S::visibleAndOffByDefault, S::visibleAndOnByDefault, S::visibleAndOffByDefault, S::hidden},
       719,
       {false, true, false, std::nullopt}},
      {{S::hidden, S::hidden, S::hidden, S::hidden}, 608, {}},
  };
  for (const auto& c : cases) {
    open(c.rows);
    ASSERT_TRUE(settle(c.expandedHeight));
    const auto& ui = screen->ui();
    QWidget* rows[] = {screen->importSettingsStackView(), screen->runtAtStartupStackView(),
                       screen->setAsDefaultStackView(), screen->addToDockStackView()};
    // The checkbox pointers are read only for rows that still exist.
    std::function<bool()> checkedOf[] = {[&] { return ui.importSettingsCheckbox->isChecked(); },
                                         [&] { return ui.runtAtStartupCheckbox->isChecked(); },
                                         [&] { return ui.setAsDefaultCheckbox->isChecked(); },
                                         [&] { return ui.addToDockCheckbox->isChecked(); }};
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      // A row is null exactly when the case expects it gone.
      EXPECT_EQ(rows[i] != nullptr, c.checked[i].has_value());
      // A checkbox is read only when its row exists and the case names a state for it.
      if (rows[i] && c.checked[i]) {
        EXPECT_EQ(checkedOf[i](), *c.checked[i]);
      }
    }
  }
}

TEST_F(MainViewControllerTest, InstallPressSendsTheChoicesAndSwitchesToTheProgressScreenAt561) {
  struct Case {
    const char* name;
    Rows rows;
    bool uncheckDock;
    bool uncheckDefault;
    InstallerChoices expected;
  } cases[] = {
      {"shipped", kShipped, false, false,
       InstallerChoices::of({O::addToDock, O::setAsDefaultBrowser})},
      {"both unchecked", kShipped, true, true, {}},
      {"default unchecked", kShipped, false, true, InstallerChoices::of({O::addToDock})},
      // A row that is not in the window cannot be chosen, whatever its checkbox held.
      {"dock row hidden",
       {S::hidden, S::visibleAndOnByDefault, S::visibleAndOnByDefault, S::hidden},
       false,
       false,
       InstallerChoices::of({O::setAsDefaultBrowser})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh doubles per case, so the presses and events of one case do not count in the next.
    control = downloadingRun();
    analytics = std::make_shared<testing::RecordingAnalyticsSender>();
    open(c.rows);
    ASSERT_TRUE(settle(window_layout::expandedWindowHeight(c.rows)));
    // Taken before the press, to check afterwards that the shrink kept the bottom edge.
    const int bottom = window->geometry().bottom();
    const auto& ui = screen->ui();
    // Clicking a checkbox that starts on turns it off.
    if (c.uncheckDock) QTest::mouseClick(ui.addToDockCheckbox, Qt::LeftButton);
    if (c.uncheckDefault) QTest::mouseClick(ui.setAsDefaultCheckbox, Qt::LeftButton);

    QTest::mouseClick(ui.installButton, Qt::LeftButton, {}, ui.installButton->rect().center());

    // One press per case: the install must be handed over exactly once.
    ASSERT_EQ(control->presses.size(), 1u);
    EXPECT_EQ(control->presses[0], c.expected);
    auto events = analytics->events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(),
              (AnalyticsEvent{AnalyticsCategory::webInstaller, AnalyticsObject::installButton,
                              AnalyticsAction::click}));
    ASSERT_NE(screen->otherVC(), nullptr);
    EXPECT_EQ(window->contentView(), screen->otherVC());
    // The main screen is swapped out but still alive, so its accessors stay readable for the
    // checks below.
    EXPECT_FALSE(screen->isVisible());
    // The progress screen registers itself with the run, so the fake's delegate stays alive.
    EXPECT_FALSE(control->delegate.expired());  // the progress screen follows the run
    ASSERT_TRUE(settle(561));
    EXPECT_EQ(window->geometry().bottom(), bottom);
    // The progress screen fills the whole 800×561 content area.
    EXPECT_EQ(screen->otherVC()->geometry(), QRect(0, 0, 800, 561));
  }
}

// What assistive tools read of the window and of "More", and where the focus goes on Install.
TEST_F(MainViewControllerTest, AssistiveToolsSeeAFrameAnExpandableMoreAndTheFocusMovesOnInstall) {
  open();
  ASSERT_TRUE(settle(682));
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window.get());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->role(), QAccessible::Window);
  EXPECT_EQ(frame->text(QAccessible::Name), "Lumora Installer");

  QAccessibleInterface* more = QAccessible::queryAccessibleInterface(screen->ui().moreExpander);
  ASSERT_NE(more, nullptr);
  EXPECT_EQ(more->role(), QAccessible::Button);
  EXPECT_EQ(more->text(QAccessible::Name), "More");
  EXPECT_TRUE(more->state().expandable);
  EXPECT_TRUE(more->state().expanded);
  // The accessible press goes through the same toggle as a click and collapses the section.
  more->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(screen->isMoreExpanded());
  EXPECT_TRUE(more->state().collapsed);
  EXPECT_FALSE(more->state().expanded);
  ASSERT_TRUE(settle(608));

  // The focus is put on the button first, so the check below sees it move off the hidden screen.
  screen->ui().installButton->setFocus(Qt::TabFocusReason);
  screen->installButtonTapped();
  ASSERT_NE(screen->otherVC(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(&screen->otherVC()->loadingView()))
      << "the focus stayed on the hidden button";
}

}  // namespace
}  // namespace lumora::ui
