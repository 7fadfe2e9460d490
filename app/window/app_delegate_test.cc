/*
 * Tests AppDelegate against a run of flow doubles whose analytics go over HTTP to a local vendor
 * simulator. The fixture keeps the shell the delegate hands to the run, so a test can quit the way
 * the finish step does. The events the simulator received show which analytics each quit path
 * sends, and exitStatus records what the delegate's quit function got.
 */
#include "app/window/app_delegate.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/flow/flow_doubles.h"
#include "app/installer/run_outcome.h"
#include "app/network/analytics.h"
#include "app/ui/installer_window.h"
#include "app/ui/main_view_controller.h"
#include "app/ui/qt_main_queue.h"
#include "app/window/termination_signals.h"
#include "platform/url_session/url_session.h"
#include "platform/workspace/recording_workspace.h"
#include "testing/scratch_dir.h"
#include "testing/vendor_simulator_fixture.h"

namespace lumora::ui {
namespace {

// The delegate with a run of doubles whose analytics really travel, to the simulator.
class AppDelegateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each SetUp binds a new Qt main queue, so blocks left from the previous case cannot run
    // against the new delegate.
    bindMainQueue(std::make_shared<QtMainQueue>());
    exitStatus.reset();
    simulator = testing::startSimulator({.packagesDirectory = scratch.path()});
    ASSERT_TRUE(simulator);
    delegate = std::make_unique<AppDelegate>(
        [this](std::shared_ptr<ApplicationShell> runShell,
               ApplicationLifecycle::FrontEnd frontEnd) {
          // Kept so the test can call terminate on the same shell the run quits through.
          shell = runShell;
          // Real analytics pointed at the simulator's /v2/core, so every event sent becomes a
          // request that postedEvents can read.
          auto analytics = std::make_shared<Analytics>(Analytics::Configuration{
              .endpoint = *Url::parse(simulator->baseUrl() + "/v2/core?channel=PROD"),
              .installerVersion = "1.0.0",
              .osVersion = "6.1.0",
              .identifierFile = scratch / "app_instance",
              .session = UrlSession::shared(),
          });
          ServerConfig servers;
          servers.updateServer = simulator->baseUrl();
          // The manager uses the fake services, with its update server set to the simulator.
          auto manager = WebInstallerManager::create(fakes.services(), servers);
          auto lifecycle = ApplicationLifecycle::create(manager, analytics, std::move(frontEnd));
          return InstallerRun{.analytics = analytics, .manager = manager, .lifecycle = lifecycle};
        },
        AppDelegate::Settings{.workspace = std::make_shared<RecordingWorkspace>(),
                              .legalHost = "https://legal.test",
                              .installerVersion = "1.0.0"},
        [this](int status) { exitStatus = status; });
  }
  void TearDown() override {
    // The background preparation runs to its end (ready, waiting for the press) before the
    // doubles go; quitting before the installation is what every case here does.
    if (delegate->run().manager) {
      // Fails the case if the preparation has not reached readyToInstall within five seconds.
      EXPECT_TRUE(QTest::qWaitFor(
          [&] {
            return delegate->run().manager->state().kind() ==
                   WebInstallerState::Case::readyToInstall;
          },
          5000));
    }
    // The delegate and its run go before the simulator stops.
    delegate.reset();
    simulator->stop();
  }

  // "object/action" of every analytics document the simulator received, in arrival order.
  std::vector<std::string> postedEvents() const {
    std::vector<std::string> events;
    for (const auto& request : simulator->requestsTo("/v2/core")) {
      // Each request body is one analytics document; its "Object" and "Action" fields are joined,
      // as in "window/display".
      auto document = nlohmann::json::parse(request.body);
      events.push_back(document.at("Object").get<std::string>() + "/" +
                       document.at("Action").get<std::string>());
    }
    return events;
  }
  bool launchAndWaitForTheDisplayEvent() {
    delegate->applicationDidFinishLaunching();
    // Launching queues the display event, so the first received document marks a finished launch.
    return QTest::qWaitFor([&] { return !postedEvents().empty(); }, 5000);
  }
  bool waitForQuit() {
    return QTest::qWaitFor([&] { return exitStatus.has_value(); }, 5000);
  }

  testing::ScratchDir scratch;
  std::unique_ptr<simulator::VendorSimulator> simulator;
  testing::FakeInstallerServices fakes;
  std::unique_ptr<AppDelegate> delegate;
  std::shared_ptr<ApplicationShell> shell;  // what the run's manager quits through
  std::optional<int> exitStatus;
};

TEST_F(AppDelegateTest, LaunchShowsTheTitledWindowWithTheFirstScreenAndTheMenu) {
  ASSERT_TRUE(launchAndWaitForTheDisplayEvent());
  InstallerWindow* window = delegate->mainWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Lumora Installer");
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->width(), 800);
  // Equal minimum and maximum sizes mean the window cannot be resized.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());  // not resizable
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(window->contentView(), delegate->viewController());
  EXPECT_EQ(postedEvents().front(), "window/display");
  // The fake Tessera having been started shows that the background preparation began on its own,
  // without any press.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !fakes.tessera->startedWith().empty(); }, 5000));

  QStringList items;
  for (QAction* item : delegate->menuBar()->actions().front()->menu()->actions()) {
    if (!item->isSeparator()) items << item->text();
  }
  EXPECT_EQ(items, (QStringList{"About Lumora Installer", "Quit Lumora Installer"}));
  EXPECT_EQ(delegate->menuBar()->actions().front()->text(), "Lumora Installer");
  EXPECT_FALSE(exitStatus);
}

TEST_F(AppDelegateTest, TheCloseButtonIsReportedThenTheRunQuitsAsClosed) {
  ASSERT_TRUE(launchAndWaitForTheDisplayEvent());
  delegate->mainWindow()->close();  // what the window's close button does
  EXPECT_FALSE(delegate->mainWindow()->isVisible());
  ASSERT_TRUE(waitForQuit());
  // A close before the installation counts as the user stopping.
  EXPECT_EQ(*exitStatus, exit_status::kStoppedByUser);
  // Each event travels on a request of its own, so the server may receive the click and the
  // final event in either order; the display event was waited for before the click.
  auto events = postedEvents();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events.front(), "window/display");
  // Only the two later events are sorted; "browser/closed" sorts before "closeButton/click".
  std::sort(events.begin() + 1, events.end());
  EXPECT_EQ(events,
            (std::vector<std::string>{"window/display", "browser/closed", "closeButton/click"}));
}

// Unlike the close button, these paths send no click event, only the final one.
TEST_F(AppDelegateTest, QuitAndTerminationSignalsCloseTheWindowAtOnceAndSendOnlyTheFinalEvent) {
  struct Case {
    const char* name;
    std::function<void()> quit;
  } cases[] = {
      {"Ctrl+Q",
       [this] {
         // The window has to be active for the key click to reach the Quit action's shortcut.
         QApplication::setActiveWindow(delegate->mainWindow());
         ASSERT_TRUE(QTest::qWaitForWindowActive(delegate->mainWindow()));
         QTest::keyClick(delegate->mainWindow(), Qt::Key_Q, Qt::ControlModifier);
       }},
      {"SIGTERM", [] { std::raise(SIGTERM); }},
      {"the run's shell",  // the finish step, alerts and the running-browser dialog
       [this] { shell->terminate(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A full TearDown and SetUp gives each case a fresh delegate, simulator and doubles; the first
    // pass also replaces the fixture that gtest set up, and gtest tears down the last one after
    // the test.
    TearDown();
    SetUp();
    // Installed for each case so that raising SIGTERM reaches delegate->terminate; leaving the
    // loop body restores the default handlers.
    TerminationSignals terminationSignals([this] { delegate->terminate(); });
    ASSERT_TRUE(launchAndWaitForTheDisplayEvent());
    c.quit();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !delegate->mainWindow()->isVisible(); }, 2000));
    ASSERT_TRUE(waitForQuit());
    EXPECT_EQ(*exitStatus, exit_status::kStoppedByUser);
    // Exactly two events: no click is reported for these paths.
    EXPECT_EQ(postedEvents(), (std::vector<std::string>{"window/display", "browser/closed"}));
  }
}

}  // namespace
}  // namespace lumora::ui
