/*
 * Tests the final browser action table and the mapping from outcome to exit status. It also tests
 * the lifecycle's quitting: in-process doubles cover ordering and once-only behaviour, and a
 * vendor simulator with the real analytics sender covers a stalled server and a late earlier
 * event.
 */
#include "app/installer/application_lifecycle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "app/flow/flow_doubles.h"
#include "app/network/analytics.h"
#include "platform/log/log_capture.h"
#include "platform/url_session/url_session.h"
#include "testing/main_queue_test_base.h"
#include "testing/scratch_dir.h"
#include "testing/vendor_simulator_fixture.h"

namespace lumora {
namespace {

using namespace std::chrono_literals;
using S = WebInstallerState;
using A = AnalyticsAction;

TEST(FinalBrowserActionTest, FollowsTheStateAndTheStoredIdentifier) {
  struct Case {
    S state;
    bool foundExistingUUID;
    A action;
  } cases[] = {
      {S::finished(true), false, A::reinstalled}, {S::finished(true), true, A::reinstalled},
      {S::finished(false), true, A::reinstalled}, {S::finished(false), false, A::installed},
      {S::notStarted(), true, A::closed},         {S::downloading(0.5), false, A::closed},
      {S::readyToInstall(), false, A::closed},    {S::installing(0.9), true, A::closed},
  };
  // A finished run with either flag set reports reinstalled; no state other than finished reports
  // anything but closed.
  for (const auto& c : cases) {
    EXPECT_EQ(finalBrowserAction(c.state, c.foundExistingUUID), c.action)
        << c.state.text() << " " << c.foundExistingUUID;
  }
}

// The outcome, and the exit status both front ends end with: 0 installed, 1 failed, 3 the user
// stopped (2, a usage error, never gets to a run).
TEST(RunOutcomeTest, AFailureWinsThenTheFinishedStateDecides) {
  Error failure = posixError(EIO);
  struct Case {
    S state;
    std::optional<Error> failure;
    RunOutcome::Case kind;
    int status;
  } cases[] = {
      {S::finished(false), std::nullopt, RunOutcome::Case::finishedNew, 0},
      {S::finished(true), std::nullopt, RunOutcome::Case::finishedReinstall, 0},
      {S::finished(false), failure, RunOutcome::Case::failed, 1},
      {S::downloading(0.3), failure, RunOutcome::Case::failed, 1},
      {S::readyToInstall(), std::nullopt, RunOutcome::Case::quitEarly, 3},
      {S::notStarted(), std::nullopt, RunOutcome::Case::quitEarly, 3},
  };
  // A failure decides the outcome even in the downloading state. Only without one do the finished
  // and idle states choose new, reinstall or quitEarly.
  for (const auto& c : cases) {
    auto outcome = runOutcome(c.state, c.failure);
    EXPECT_EQ(exitStatus(outcome), c.status) << c.state.text();
    EXPECT_EQ(toString(outcome.kind), toString(c.kind)) << c.state.text();
    // Only the failed kind carries an error.
    EXPECT_EQ(outcome.error.has_value(), c.kind == RunOutcome::Case::failed) << c.state.text();
    EXPECT_EQ(outcome.installed(), c.kind == RunOutcome::Case::finishedNew ||
                                       c.kind == RunOutcome::Case::finishedReinstall);
  }
  // The error carried is the given failure, compared through its portable form.
  EXPECT_EQ(runOutcome(S::installing(0), failure).error->portable(), failure.portable());
}

class ApplicationLifecycleTest : public testing::MainQueueTestBase {
 protected:
  std::shared_ptr<ApplicationLifecycle> makeLifecycle(std::shared_ptr<AnalyticsSender> analytics) {
    // A fresh manager on the fakes for each lifecycle; the front end only counts its window closes
    // and quits.
    manager = WebInstallerManager::create(fakes.services(), servers);
    return ApplicationLifecycle::create(
        manager, std::move(analytics),
        {.closeMainWindow = [this] { ++windowsClosed; }, .quit = [this] { ++quits; }});
  }

  // The real sender, posting to the simulator.
  std::shared_ptr<Analytics> realAnalytics() {
    // Posts to the simulator's analytics path over the shared URL session.
    return std::make_shared<Analytics>(Analytics::Configuration{
        .endpoint = *Url::parse(simulator->baseUrl() + "/v2/core?channel=PROD"),
        .installerVersion = "1.0.0",
        .osVersion = "6.1.0",
        .identifierFile = scratch / "app_instance",
        .session = UrlSession::shared(),
    });
  }

  // The objects of the analytics documents the simulator received, in arrival order.
  std::vector<std::string> postedObjects() const {
    std::vector<std::string> objects;
    for (const auto& request : simulator->requestsTo("/v2/core")) {
      // Each request body is a JSON document whose Object field names the event's object, such as
      // browser or networkRequest.
      objects.push_back(nlohmann::json::parse(request.body).at("Object").get<std::string>());
    }
    return objects;
  }

  void startSimulator() {
    // The simulator serves packages out of the scratch directory.
    simulator = testing::startSimulator({.packagesDirectory = scratch.path()});
    ASSERT_TRUE(simulator);
  }

  testing::ScratchDir scratch;
  // Built in a lambda, so the field starts with only the update server set.
  ServerConfig servers = [] {
    ServerConfig servers;
    servers.updateServer = "https://update.example.org";
    return servers;
  }();
  testing::FakeInstallerServices fakes;
  std::shared_ptr<WebInstallerManager> manager;
  std::unique_ptr<simulator::VendorSimulator> simulator;
  // Incremented by the front end's callbacks, which run on the main queue.
  int windowsClosed = 0;
  int quits = 0;
};

TEST_F(ApplicationLifecycleTest, LaunchQueuesTheDisplayEventThenStartsTheManager) {
  LogCapture logs;
  auto lifecycle = makeLifecycle(fakes.analytics);
  lifecycle->launch();
  EXPECT_TRUE(fakes.analytics->events().empty());  // queued, not run in the call
  // Pumping the main queue runs the posted task; the fake Tessera being started shows that the
  // manager began.
  ASSERT_TRUE(runUntil([&] { return !fakes.tessera->startedWith().empty(); }));
  auto events = fakes.analytics->events();
  ASSERT_FALSE(events.empty());
  // The display event is the first event logged, ahead of anything the manager's start produces.
  EXPECT_EQ(events.front(),
            (AnalyticsEvent{AnalyticsCategory::webInstaller, AnalyticsObject::window, A::display}));
  // The background preparation runs to its end before the doubles go.
  EXPECT_TRUE(logs.waitFor("WebInstallerManager",
                           "Can't install yet, because user hasn't tapped install yet"));
}

TEST_F(ApplicationLifecycleTest, TheFirstRequestDefersAndSendsTheFinalEventOnce) {
  LogCapture logs;
  auto lifecycle = makeLifecycle(fakes.analytics);
  lifecycle->requestTermination();  // this sender answers within log()
  lifecycle->requestTermination();
  // Still deferred: allowAndQuit has been posted to the main queue, which has not run yet.
  EXPECT_FALSE(lifecycle->isAllowedToTerminate());
  // The window was still open, so the lifecycle closed it, once for both requests.
  EXPECT_EQ(windowsClosed, 1);
  ASSERT_TRUE(runUntil([&] { return quits > 0; }));
  runFor(1200ms);  // the bound's timer passes without a second quit

  // The timer's allowAndQuit finds termination already allowed and returns.
  EXPECT_EQ(quits, 1);
  // The second request logs its deferral and returns early. The delivery path then logs its
  // reason, allows termination and quits.
  EXPECT_EQ(
      logs.messages("Main"),
      (std::vector<std::string>{"deffering termination", "Quitting app1", "deffering termination",
                                ".browser quitting 1", "terminating"}));
  // Two requests produce one final event, closed, because the manager never finished.
  EXPECT_EQ(fakes.analytics->events(),
            (std::vector<AnalyticsEvent>{
                {AnalyticsCategory::webInstaller, AnalyticsObject::browser, A::closed}}));
  // With no failure and no finished state, the run counts as quit early.
  EXPECT_EQ(lifecycle->outcome().kind, RunOutcome::Case::quitEarly);

  // Once allowed, a further request quits at once and is not passed on twice.
  lifecycle->requestTermination();
  // The allowed path runs again, but quitCalled_ keeps the front end's quit to one call.
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(logs.messages("Main").back(), "terminating");
}

TEST_F(ApplicationLifecycleTest, TheCloseButtonIsReportedBeforeTheFinalEvent) {
  auto lifecycle = makeLifecycle(fakes.analytics);
  // Sends the click, sets didCloseWindow_ and requests termination.
  lifecycle->windowWillClose();
  ASSERT_TRUE(runUntil([&] { return quits > 0; }));
  EXPECT_EQ(windowsClosed, 0);  // it is closing already
  // The click comes first, then the final event.
  EXPECT_EQ(fakes.analytics->events(),
            (std::vector<AnalyticsEvent>{
                {AnalyticsCategory::webInstaller, AnalyticsObject::closeButton, A::click},
                {AnalyticsCategory::webInstaller, AnalyticsObject::browser, A::closed}}));
}

TEST_F(ApplicationLifecycleTest, AnAnalyticsServerThatNeverAnswersKeepsTheInstallerOneSecond) {
  startSimulator();
  // A stalled endpoint never answers, so only the quitBound_ timer, one second by default, can
  // allow the quit.
  simulator->setFault(simulator::Endpoint::analytics,
                      simulator::Fault::of(simulator::Fault::Kind::stall));
  LogCapture logs;
  auto lifecycle = makeLifecycle(realAnalytics());
  lifecycle->requestTermination();
  // The five-second wait leaves room above the one-second bound.
  ASSERT_TRUE(runUntil([&] { return quits > 0; }, 5s));
  // Only the timer's log line appears, because the delivery callback never ran.
  EXPECT_EQ(logs.messages("Main"),
            (std::vector<std::string>{"deffering termination", "Quitting app2", "terminating"}));
  // The final event did reach the simulator; only its answer never came.
  EXPECT_EQ(postedObjects(), std::vector<std::string>{"browser"});
  simulator->stop();  // releases the stalled request
}

TEST_F(ApplicationLifecycleTest, AnEventSentJustBeforeQuittingIsDeliveredBeforeTheQuit) {
  startSimulator();
  // The error event is answered late; the final event, sent after it, at once.
  simulator->setFault(simulator::Endpoint::analytics, simulator::Fault::delayedBy(400));
  LogCapture logs;
  auto analytics = realAnalytics();
  std::atomic<int> errorDelivered{0};  // 0: pending, 1: delivered, 2: failed
  analytics->log(
      {AnalyticsCategory::webInstallerError, AnalyticsObject::networkRequest, A::error, "1234"},
      [&](bool delivered) { errorDelivered = delivered ? 1 : 2; });
  // Waits until the error event has reached the simulator, whose answer is still held back by the
  // delay.
  ASSERT_TRUE(runUntil([&] { return postedObjects().size() == 1; }, 5s));
  // Clearing the fault lets the final event be answered at once.
  simulator->setFault(simulator::Endpoint::analytics, simulator::Fault{});

  // Stays -1 until quit runs.
  int errorStateAtQuit = -1;
  manager = WebInstallerManager::create(fakes.services(), servers);
  auto lifecycle =
      ApplicationLifecycle::create(manager, analytics, {.closeMainWindow = nullptr, .quit = [&] {
                                                          ++quits;
                                                          // Read at quit time rather than after the run, so
                                                          // the test shows what the quit waited for.
                                                          errorStateAtQuit = errorDelivered.load();
                                                        }});
  lifecycle->requestTermination();
  ASSERT_TRUE(runUntil([&] { return quits > 0; }, 5s));

  // A value of 1 means the sender went idle only after the error's late answer, and the quit
  // followed that.
  EXPECT_EQ(errorStateAtQuit, 1);
  // Both events reached the simulator in the order they were sent.
  EXPECT_EQ(postedObjects(), (std::vector<std::string>{"networkRequest", "browser"}));
  // The final event's answer came first; the quit still waited for the error's, within the
  // bound.
  EXPECT_EQ(logs.messages("Main"),
            (std::vector<std::string>{"deffering termination", "Quitting app1",
                                      ".browser quitting 1", "terminating"}));
}

}  // namespace
}  // namespace lumora
