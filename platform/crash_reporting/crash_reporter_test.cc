/*
 * Drives CrashReporter end to end against the vendor simulator. It covers a start with no DSN that
 * does nothing, and a crash in a forked child reported on the next start. It also covers an
 * unclean end that becomes a watchdog termination kept until accepted, a hang sent at once, and
 * exit versus _Exit through startCrashReporting. The fixture starts the simulator in SetUp;
 * CrashReporterRunTest skips that so its children fork first, and starts it itself afterwards.
 * Helpers read back the envelopes the simulator got and the reports left in the folder.
 */
#include "platform/crash_reporting/crash_reporter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/crash_reporting/envelope.h"
#include "platform/log/log_capture.h"
#include "testing/main_queue_test_base.h"
#include "testing/scratch_dir.h"
#include "testing/vendor_simulator_fixture.h"

namespace lumora::crash_test {
void crashByBadAddress();  // crash_handler_test.cc
}

namespace lumora {
namespace {

using namespace std::chrono_literals;

constexpr const char* kVersion = "9.8.7";

class CrashReporterTest : public testing::MainQueueTestBase {
 protected:
  void SetUp() override { startServer(); }

  // The crashing and exiting runs are forked children, forked before any thread exists (the
  // simulator's included): the server starts after them.
  void startServer() {
    simulator = testing::startSimulator({.packagesDirectory = scratch.path()});
    ASSERT_TRUE(simulator);
  }
  void TearDown() override {
    if (simulator) {
      // Any request the simulator did not expect fails the test.
      EXPECT_TRUE(simulator->unexpectedRequests().empty());
    }
  }

  // The installer's switches, with hang tracking left to the tests that look at it.
  CrashReporterOptions options() const {
    // The children never reach a server: their folders hold nothing to send when they start.
    return {.dsn = simulator ? simulator->crashDsn()
                             : "http://0000@127.0.0.1:9/webinstaller-browser-macos/",
            .enableAppHangTracking = false,
            .installerVersion = kVersion,
            .mainQueue = loop,
            .crashFolder = crashFolder()};
  }
  std::filesystem::path crashFolder() const { return scratch / "Crashes"; }

  // waitUntilIdle makes the start's queued send finish before the test looks at the simulator or
  // the folder.
  std::unique_ptr<CrashReporter> startAndSend(CrashReporterOptions options) {
    auto reporter = CrashReporter::start(std::move(options));
    if (reporter) reporter->waitUntilIdle();
    return reporter;
  }

  // The envelopes the simulator received, each checked for the auth header and its format.
  std::vector<Envelope> envelopes() const {
    std::vector<Envelope> received;
    // Each request to the envelope endpoint must carry the auth header built from the installer
    // version and the simulator's key, and must parse as an envelope.
    for (const auto& request : simulator->requestsTo("/api/webinstaller-browser-macos/envelope/")) {
      std::string auth;
      for (const auto& [name, value] : request.headers) {
        if (name == "X-Sentry-Auth") auth = value;
      }
      EXPECT_EQ(auth, std::string("Sentry sentry_version=7, sentry_client=lumora-installer/") +
                          kVersion + ", sentry_key=" + simulator::kCrashReportKey);
      auto envelope = Envelope::parse(request.body);
      EXPECT_TRUE(envelope) << request.body;
      if (envelope) received.push_back(std::move(*envelope));
    }
    return received;
  }

  // Every envelope must hold one item of type event whose event_id matches the envelope header.
  static nlohmann::json eventOf(const Envelope& envelope) {
    EXPECT_EQ(envelope.items.size(), 1u);
    EXPECT_EQ(envelope.items.at(0).header["type"], "event");
    auto event = nlohmann::json::parse(envelope.items.at(0).payload);
    EXPECT_EQ(event["event_id"], envelope.header["event_id"]);
    return event;
  }

  std::vector<std::filesystem::path> pending() const {
    // A fresh CrashFolder on the same path, so the listing reflects what is on disk now.
    return CrashFolder(crashFolder()).pendingReports();
  }

  testing::ScratchDir scratch;
  std::unique_ptr<simulator::VendorSimulator> simulator;
};

TEST_F(CrashReporterTest, WithoutDsnNothingStarts) {
  LogCapture log;
  struct sigaction before {};
  sigaction(SIGSEGV, nullptr, &before);
  auto noDsn = options();
  noDsn.dsn = "";
  noDsn.enableAppHangTracking = true;
  // Hang tracking is requested too, to show nothing starts without a DSN.
  EXPECT_EQ(CrashReporter::start(noDsn), nullptr);
  EXPECT_TRUE(log.contains("Main", LogLevel::info, "Not starting Sentry SDK"));

  auto badDsn = options();
  badDsn.dsn = "https://crash.lumora.org/webinstaller-browser-macos/";  // no key
  EXPECT_EQ(CrashReporter::start(badDsn), nullptr);
  // The bad DSN is refused under another logger, so the "Main" line still appears only once.
  EXPECT_EQ(log.count("Main", "Not starting Sentry SDK"), 1u);

  struct sigaction after {};
  sigaction(SIGSEGV, nullptr, &after);
  // No handler was installed and no folder was created.
  EXPECT_EQ(after.sa_sigaction, before.sa_sigaction);
  EXPECT_FALSE(std::filesystem::exists(crashFolder()));
  // A blocked main queue goes unnoticed.
  loop->async([] { std::this_thread::sleep_for(300ms); });
  runFor(100ms);
  EXPECT_TRUE(simulator->requests().empty());
}

class CrashReporterRunTest : public CrashReporterTest {
 protected:
  // No simulator in SetUp: EXPECT_EXIT forks the children while the process still has one thread,
  // and each test calls startServer itself afterwards.
  void SetUp() override {}
};

TEST_F(CrashReporterRunTest, ACrashIsSentOnTheNextStartAndThenRemoved) {
  EXPECT_EXIT(
      {
        auto reporter = CrashReporter::start(options());
        if (!reporter) std::_Exit(3);
        crash_test::crashByBadAddress();
        std::_Exit(4);
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  // The child's handler left one .crash report in the folder.
  ASSERT_EQ(pending().size(), 1u);
  EXPECT_EQ(pending()[0].extension(), ".crash");

  startServer();
  auto reporter = startAndSend(options());
  ASSERT_TRUE(reporter);
  auto received = envelopes();
  ASSERT_EQ(received.size(), 1u) << "the crashed run is no watchdog termination";
  EXPECT_EQ(received[0].header["dsn"], simulator->crashDsn());
  auto event = eventOf(received[0]);
  EXPECT_EQ(event["level"], "fatal");
  const auto& exception = event["exception"]["values"][0];
  EXPECT_EQ(exception["type"], "SIGSEGV");
  EXPECT_EQ(exception["mechanism"]["type"], "signalhandler");
  const auto& frames = exception["stacktrace"]["frames"];
  ASSERT_FALSE(frames.empty());
  // Event frames run outermost first, so the crashing function is the last frame.
  EXPECT_NE(frames.back().value("function", "").find("crashByBadAddress"), std::string::npos)
      << frames.dump(1);
  EXPECT_TRUE(pending().empty());
  reporter->close();

  // Sent once only.
  startAndSend(options());
  // envelopes() counts every request since startServer, so a count of one means this start sent
  // nothing.
  EXPECT_EQ(envelopes().size(), 1u);
}

TEST_F(CrashReporterTest, AnUncleanEndIsAWatchdogTerminationKeptUntilAccepted) {
  CrashFolder folder(crashFolder());
  // Destroying the reporter without close() leaves its run marker, which the next start reads as
  // an unclean end.
  CrashReporter::start(options()).reset();  // ends without close()

  // The simulator answers the crash endpoint with status 500, so the watchdog event is refused and
  // kept.
  simulator->setFault(simulator::Endpoint::crash, simulator::Fault::answerStatus(500, true));
  auto second = startAndSend(options());
  ASSERT_EQ(envelopes().size(), 1u);
  EXPECT_EQ(eventOf(envelopes()[0])["exception"]["values"][0]["type"], "WatchdogTermination");
  ASSERT_EQ(pending().size(), 1u) << "refused reports stay";
  // Until close(), the second reporter's own marker stays.
  EXPECT_TRUE(std::filesystem::exists(folder.runMarkerOf(getpid())));
  second->close();
  EXPECT_FALSE(std::filesystem::exists(folder.runMarkerOf(getpid())));
  second.reset();

  simulator->clearFaults();
  simulator->clearRequests();
  // A .crash file that does not parse, to be removed unsent.
  std::ofstream(crashFolder() / "0123.crash") << "not a crash report";
  auto third = startAndSend(options());
  ASSERT_EQ(envelopes().size(), 1u) << "the kept report, and no new watchdog termination";
  EXPECT_EQ(eventOf(envelopes()[0])["exception"]["values"][0]["type"], "WatchdogTermination");
  EXPECT_TRUE(pending().empty()) << "sent and unreadable reports are removed";
  third->close();
}

TEST_F(CrashReporterTest, AHangIsSentAtOnce) {
  auto withHangs = options();
  withHangs.enableAppHangTracking = true;
  withHangs.appHangTimeoutInterval = 200ms;  // the product's is 2 s
  auto reporter = startAndSend(withHangs);
  ASSERT_TRUE(reporter);
  // Blocking the main queue for 1 s, five times the threshold, makes the tracker report a hang.
  loop->async([] { std::this_thread::sleep_for(1s); });
  ASSERT_TRUE(runUntil([&] { return !simulator->requests().empty(); }, 20s));
  // The hang's send runs on the reporter's queue; waiting for it lets pending() see the file
  // removed.
  reporter->waitUntilIdle();
  ASSERT_EQ(envelopes().size(), 1u);
  auto event = eventOf(envelopes()[0]);
  EXPECT_EQ(event["exception"]["values"][0]["type"], "App Hanging");
  EXPECT_EQ(event["exception"]["values"][0]["value"], "App hanging for at least 200 ms.");
  EXPECT_TRUE(pending().empty());
  reporter->close();
}

TEST_F(CrashReporterRunTest, OnlyAnExitCountsAsACleanEnd) {
  auto run = [this](bool clean) {
    // Both children exit with code 0, so only the run marker tells a clean end from an unclean
    // one.
    EXPECT_EXIT(
        {
          if (!startCrashReporting(options())) std::_Exit(3);
          if (clean) std::exit(0);  // the clean end comes from exit()
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
  };
  run(true);
  // exit() ran the atexit hook, which removed the marker and left the folder empty.
  EXPECT_TRUE(std::filesystem::is_empty(crashFolder()));
  // _Exit skips the hook, so the marker remains and the next start sends a watchdog termination.
  run(false);
  startServer();
  startAndSend(options())->close();
  ASSERT_EQ(envelopes().size(), 1u);
  EXPECT_EQ(eventOf(envelopes()[0])["exception"]["values"][0]["type"], "WatchdogTermination");
}

}  // namespace
}  // namespace lumora
