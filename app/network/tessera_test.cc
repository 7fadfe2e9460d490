/*
 * Drives Tessera end to end against the vendor simulator: each test scripts /match answers or
 * faults, creates a Tessera whose data folder lies in a scratch directory, starts it with an
 * instance id and blocks on waitUntilFinished while the main queue runs. The checks cover the
 * requests sent, the Tessera and Analytics logs, the analytics events of the tessera object, the
 * reported progress and the initial-preferences file. Object answers register "0" and all other
 * answers register "1". Failures end in an error event that carries the last status, the platform
 * code plus 1000, or 999 for an unusable override URL.
 */
#include "app/network/tessera.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "app/shared/shared_doubles.h"
#include "platform/log/log_capture.h"
#include "testing/main_queue_test_base.h"
#include "testing/scratch_dir.h"
#include "testing/vendor_simulator_fixture.h"
#include "tools/vendor_simulator/vendor_simulator.h"

namespace lumora {
namespace {

using namespace std::chrono_literals;
using simulator::MatchAnswer;

// Each test gets a fresh scratch folder and a simulator serving packages from it, and logs are
// captured for the whole test.
class TesseraTest : public testing::MainQueueTestBase {
 protected:
  void SetUp() override {
    server = testing::startSimulator({.packagesDirectory = scratch.path()});
    ASSERT_TRUE(server);
  }

  // An empty url means the simulator's /match, and retries wait only 50 ms, so a two-attempt run
  // stays short.
  std::shared_ptr<Tessera> makeTessera(std::string url = "") {
    return Tessera::create({.defaultURL = url.empty() ? server->baseUrl() + "/match" : url,
                            .dataFolder = dataFolder(),
                            .analytics = analytics,
                            .session = makeUrlSession({}),
                            .retryDelay = 50ms,
                            .timeout = 5s});
  }

  std::filesystem::path dataFolder() const { return scratch / "LumoraBrowser"; }
  std::filesystem::path preferencesFile() const {
    return dataFolder() / "Lumora Browser Initial Preferences";
  }

  // Starts the request and waits for it on a pipeline-like thread while the main queue runs.
  // Gives the progress values the wait reported.
  std::vector<double> startAndWait(Tessera& tessera) {
    tessera.start("0a1b2c3d-0000-4000-8000-00000000abcd");
    std::vector<double> reported;
    std::atomic<bool> done{false};
    // waitUntilFinished blocks, so the wait runs on its own thread while this thread turns the
    // main queue through runUntil.
    std::thread waiter([&] {
      tessera.waitUntilFinished([&](double ratio) { reported.push_back(ratio); });
      done = true;
    });
    bool finished = runUntil([&] { return done.load(); });
    // Joined before returning, because the thread writes `reported` by reference.
    waiter.join();
    EXPECT_TRUE(finished);
    return reported;
  }

  std::vector<AnalyticsEvent> tesseraEvents() const {
    std::vector<AnalyticsEvent> events;
    // Only events of the tessera object are kept.
    for (const auto& event : analytics->events()) {
      if (event.object == AnalyticsObject::tessera) events.push_back(event);
    }
    return events;
  }

  static AnalyticsEvent event(AnalyticsAction action, const char* value) {
    return {AnalyticsCategory::webInstaller, AnalyticsObject::tessera, action, value};
  }

  testing::ScratchDir scratch;
  std::unique_ptr<simulator::VendorSimulator> server;
  std::shared_ptr<testing::RecordingAnalyticsSender> analytics =
      std::make_shared<testing::RecordingAnalyticsSender>();
  LogCapture logs;
};

TEST_F(TesseraTest, RetriesAfterAFailureAndSavesTheRawData) {
  server->scriptMatchAnswers(
      {MatchAnswer::withStatus(503), MatchAnswer::json(R"({"rawData":"abc","other":1})")});
  auto tessera = makeTessera();
  // The 503 is retried and the second answer succeeds, and the wait reports a single progress
  // value, 1.0.
  EXPECT_EQ(startAndWait(*tessera), std::vector<double>{1.0});

  auto requests = server->requestsTo("/match");
  ASSERT_EQ(requests.size(), 2u);
  // The instance id goes into the match URL as the AppInstanceUid query parameter.
  EXPECT_EQ(requests[0].target, "/match?AppInstanceUid=0a1b2c3d-0000-4000-8000-00000000abcd");
  auto lines = logs.messages("Tessera");
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Making Tessera request 0"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Making Tessera request 1"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "Tessera request will retry later. Status code: 503, otherError: nil"),
            lines.end());
  // The object answer registers "0", and the failed first attempt adds no event of its own.
  EXPECT_EQ(tesseraEvents(), std::vector<AnalyticsEvent>{event(AnalyticsAction::registered, "0")});

  // The save is logged under Analytics and may land after the wait returns, so the log is awaited
  // before the file is read.
  ASSERT_TRUE(logs.waitFor(
      "Analytics", R"(Tessera saved raw data in file: {"distribution":{"tessera":"abc"}})"));
  EXPECT_EQ(testing::readFileContents(preferencesFile()), R"({"distribution":{"tessera":"abc"}})");
}

TEST_F(TesseraTest, GivesUpAfterTwoUnansweredAttemptsWithThePlatformCodePlus1000) {
  // Nothing listens on port 1: the connection is refused, "cannot connect to host" (-1004).
  auto tessera = makeTessera("http://127.0.0.1:1/match");
  EXPECT_EQ(startAndWait(*tessera), std::vector<double>{1.0});
  // Exactly two attempts are made, numbered 0 and 1.
  EXPECT_EQ(logs.count("Tessera", "Making Tessera request 0"), 1u);
  EXPECT_EQ(logs.count("Tessera", "Making Tessera request 1"), 1u);
  // The platform code -1004 plus 1000 gives the reported value -4.
  EXPECT_EQ(tesseraEvents(), std::vector<AnalyticsEvent>{event(AnalyticsAction::error, "-4")});
  EXPECT_FALSE(std::filesystem::exists(preferencesFile()));
}

TEST_F(TesseraTest, GivesUpWithTheStatusOfTheLastAnswer) {
  server->scriptMatchAnswers({MatchAnswer::withStatus(500), MatchAnswer::withStatus(404)});
  auto tessera = makeTessera();
  startAndWait(*tessera);
  // After two failed statuses the error carries the last one, 404, not the first.
  EXPECT_EQ(tesseraEvents(), std::vector<AnalyticsEvent>{event(AnalyticsAction::error, "404")});
  EXPECT_EQ(server->requestsTo("/match").size(), 2u);
}

TEST_F(TesseraTest, AnswersThatAreNoObjectRegisterOneAndWriteNothing) {
  for (auto answer : {MatchAnswer::json("[]"), MatchAnswer::json("null"), MatchAnswer::empty(),
                      MatchAnswer::json("<html>"), MatchAnswer::json("\"text\"")}) {
    // Replaced before makeTessera, so each round's Tessera records into its own sender and the
    // check sees only that round's event.
    analytics = std::make_shared<testing::RecordingAnalyticsSender>();
    server->scriptMatchAnswers({answer});
    auto tessera = makeTessera();
    startAndWait(*tessera);
    // Any answer that is not a JSON object, even an empty or non-JSON body, registers "1" rather
    // than an error.
    EXPECT_EQ(tesseraEvents(), std::vector<AnalyticsEvent>{event(AnalyticsAction::registered, "1")})
        << answer.body.value_or("(empty)");
  }
  EXPECT_FALSE(std::filesystem::exists(preferencesFile()));
  // There is at least one empty-response log per round, five in all.
  EXPECT_GE(logs.count("Tessera", "Tessera response is empty"), 5u);
}

// An endless answer and one nested too deeply to serialise are answers that do not decode.
TEST_F(TesseraTest, HostileAnswersRegisterOneAndWriteNothing) {
  for (auto fault : {simulator::Fault::of(simulator::Fault::Kind::endlessBody),
                     simulator::Fault::nestedDeep(100000)}) {
    analytics = std::make_shared<testing::RecordingAnalyticsSender>();
    server->setFault(simulator::Endpoint::match, fault);
    auto tessera = makeTessera();
    startAndWait(*tessera);
    EXPECT_EQ(tesseraEvents(), std::vector<AnalyticsEvent>{event(AnalyticsAction::registered, "1")})
        << static_cast<int>(fault.kind);
    // Such answers are not retried: each round sends one request.
    EXPECT_EQ(server->requestsTo("/match").size(), 1u);
    // Cleared so the next round's count starts from zero.
    server->clearRequests();
  }
  EXPECT_FALSE(std::filesystem::exists(preferencesFile()));
}

TEST_F(TesseraTest, ObjectWithoutStringRawDataRegistersZeroAndSavesNothing) {
  server->scriptMatchAnswers({MatchAnswer::json(R"({"rawData":5})")});
  auto tessera = makeTessera();
  startAndWait(*tessera);
  // An object whose rawData is not a string still registers "0", but nothing is written.
  EXPECT_EQ(tesseraEvents(), std::vector<AnalyticsEvent>{event(AnalyticsAction::registered, "0")});
  EXPECT_TRUE(logs.contains("Tessera", LogLevel::info, "Tessera no raw data received to save"));
  EXPECT_FALSE(std::filesystem::exists(preferencesFile()));
}

TEST_F(TesseraTest, ExistingPreferencesAreReplaced) {
  std::filesystem::create_directories(dataFolder());
  // A stale file is placed where the preferences go, so the test can see it removed and rewritten.
  std::ofstream(preferencesFile()) << "old";
  server->scriptMatchAnswers({MatchAnswer::json(R"({"rawData":"new \"quoted\" data"})")});
  auto tessera = makeTessera();
  startAndWait(*tessera);
  EXPECT_TRUE(
      logs.contains("Tessera", LogLevel::info, "Tessera removing already existing raw data file"));
  ASSERT_TRUE(logs.waitFor(
      "Analytics",
      R"(Tessera saved raw data in file: {"distribution":{"tessera":"new \"quoted\" data"}})"));
  // Compared as parsed JSON, so only the structure and the unescaped text matter.
  auto saved = nlohmann::json::parse(testing::readFileContents(preferencesFile()));
  EXPECT_EQ(saved, (nlohmann::json{{"distribution", {{"tessera", "new \"quoted\" data"}}}}));
}

TEST_F(TesseraTest, OverrideFileIsTrimmedAndBlankOnesAreIgnored) {
  std::filesystem::create_directories(dataFolder());
  auto overrideFile = dataFolder() / "qa_override_tessera_url";
  // The trailing newline must be trimmed for the override to match the simulator's URL.
  std::ofstream(overrideFile) << server->baseUrl() << "/match\n";
  // The given URL is unreachable, so the single request to /match below proves that the override
  // was used.
  auto tessera = makeTessera("http://127.0.0.1:1/never");
  EXPECT_EQ(tessera->urlString(), server->baseUrl() + "/match");
  EXPECT_TRUE(logs.contains("Analytics", LogLevel::debug,
                            "Using custom Tessera URL " + server->baseUrl() + "/match"));
  startAndWait(*tessera);
  EXPECT_EQ(server->requestsTo("/match").size(), 1u);

  // Unicode white space counts as white space; a file that is not UTF-8 is no override.
  struct Case {
    std::string content;
    std::string expected;
  } cases[] = {
      {"   \n", "http://127.0.0.1:1/default"},
      {"\xC2\xA0http://127.0.0.1:2/match\xE2\x80\xA8\xE3\x80\x80", "http://127.0.0.1:2/match"},
      {"\xC2\xA0\xE2\x80\x83\n", "http://127.0.0.1:1/default"},
      {"http://127.0.0.1:2/m\xE9tch", "http://127.0.0.1:1/default"},  // Latin-1, not UTF-8
  };
  for (const auto& c : cases) {
    // Opened binary and truncating, so each case's bytes are written exactly as they are and
    // replace those of the previous case.
    std::ofstream(overrideFile, std::ios::binary | std::ios::trunc) << c.content;
    // Each new Tessera reads the override file when it is created, as the URL check right after
    // creation shows.
    EXPECT_EQ(makeTessera("http://127.0.0.1:1/default")->urlString(), c.expected) << c.content;
  }
}

TEST_F(TesseraTest, UnparsableOverrideCountsAsFailedAttempts) {
  std::filesystem::create_directories(dataFolder());
  // Text that does not parse as a URL leads to no request at all.
  std::ofstream(dataFolder() / "qa_override_tessera_url") << "not a url at all";
  auto tessera = makeTessera();
  EXPECT_EQ(startAndWait(*tessera), std::vector<double>{1.0});
  // One attempt is counted and the error value is 999, while progress still ends at 1.0.
  EXPECT_EQ(tessera->attemptCounter(), 1);
  EXPECT_EQ(tesseraEvents(), std::vector<AnalyticsEvent>{event(AnalyticsAction::error, "999")});
  EXPECT_TRUE(server->requestsTo("/match").empty());
}

TEST_F(TesseraTest, WaitAfterTheFinishReturnsAtOnceWithOne) {
  auto tessera = makeTessera();
  startAndWait(*tessera);
  std::vector<double> reported;
  // A second wait after the finish reports 1.0 once and returns without blocking.
  tessera->waitUntilFinished([&](double ratio) { reported.push_back(ratio); });
  EXPECT_EQ(reported, std::vector<double>{1.0});
}

TEST_F(TesseraTest, WaitStartedWhileTheRequestIsInFlightIsReleasedOnce) {
  // The stall keeps the first request open, so the wait has to stay blocked.
  server->setFault(simulator::Endpoint::match, simulator::Fault::of(simulator::Fault::Kind::stall));
  auto tessera = makeTessera();
  tessera->start("uid");
  std::atomic<int> calls{0};
  std::atomic<bool> released{false};
  std::thread waiter([&] {
    tessera->waitUntilFinished([&](double) { calls++; });
    released = true;
  });
  ASSERT_TRUE(runUntil([&] { return server->requestsTo("/match").size() == 1; }));
  // A short pause shows that the waiter is still held while the request hangs.
  runFor(50ms);
  EXPECT_FALSE(released.load());
  server->stop();  // the stalled request ends, is retried against a stopped server, and gives up
  ASSERT_TRUE(runUntil([&] { return released.load(); }));
  waiter.join();
  // Extra time lets any late second call to the callback show up.
  runFor(100ms);
  EXPECT_EQ(calls.load(), 1);
}

}  // namespace
}  // namespace lumora
