/*
 * Exercises Analytics against a local vendor simulator. It covers identifier reuse and replacement
 * in a scratch folder, the exact posted document and headers, and how status codes, endless
 * bodies, unreachable hosts and stalls are reported. Each sender is built from configuration(),
 * which points at the simulator and at the scratch identifier file. send() waits for the
 * completion, and postedDocuments() reads back what the simulator received. Background identifier
 * writes are awaited by polling, since the constructor returns before the file lands.
 */
#include "app/network/analytics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "platform/log/log_capture.h"
#include "platform/queue/semaphore.h"
#include "testing/scratch_dir.h"
#include "testing/vendor_simulator_fixture.h"
#include "tools/vendor_simulator/vendor_simulator.h"

namespace lumora {
namespace {

using namespace std::chrono_literals;
using simulator::Endpoint;
using simulator::Fault;

class AnalyticsTest : public ::testing::Test {
 protected:
  // ASSERT in SetUp stops the test before any case uses a null server.
  void SetUp() override {
    server = testing::startSimulator({.packagesDirectory = scratch.path()});
    ASSERT_TRUE(server);
  }

  void TearDown() override {
    // A new identifier is written in the background; let it land before the folder goes.
    auto file = scratch / "LumoraBrowser/app_instance";
    // Polls up to 500 times at 10 ms, about five seconds, and then gives up without failing. When
    // a stored identifier was reused, the file already exists and the loop ends at once.
    for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i) {
      std::this_thread::sleep_for(10ms);
    }
  }

  // An empty endpoint means the simulator's analytics path. A non-empty one is used as given and
  // must parse, since the parse result is dereferenced.
  Analytics::Configuration configuration(std::string endpoint = "") {
    return {.endpoint = *Url::parse(endpoint.empty() ? server->baseUrl() + "/v2/core?channel=PROD"
                                                     : endpoint),
            .installerVersion = "7.8.9",
            .osVersion = "6.1.0",
            .identifierFile = scratch / "LumoraBrowser/app_instance",
            .session = makeUrlSession({}),
            .timeout = 5s};
  }

  // Sends the event and gives the completion's answer.
  bool send(Analytics& analytics, const AnalyticsEvent& event) {
    // The promise hands the completion's answer back to the test. wait_for marks the test failed
    // when no answer comes within 10 seconds.
    std::promise<bool> delivered;
    analytics.log(event, [&](bool ok) { delivered.set_value(ok); });
    auto future = delivered.get_future();
    EXPECT_EQ(future.wait_for(10s), std::future_status::ready);
    return future.get();
  }

  std::vector<nlohmann::json> postedDocuments() const {
    std::vector<nlohmann::json> documents;
    // Only requests to /v2/core count; each body is parsed as JSON, and a body that isn't JSON
    // throws.
    for (const auto& request : server->requestsTo("/v2/core")) {
      documents.push_back(nlohmann::json::parse(request.body));
    }
    return documents;
  }

  testing::ScratchDir scratch;
  std::unique_ptr<simulator::VendorSimulator> server;
  LogCapture logs;
};

TEST_F(AnalyticsTest, FirstRunWritesTheIdentifierAndTheNextRunReusesIt) {
  Analytics first(configuration());
  EXPECT_FALSE(first.didFindExistingUUID());
  // The pattern requires a 4 at the start of the third group and 8, 9, a or b at the start of the
  // fourth. These are the two fields makeLowercaseUUID fixes.
  EXPECT_TRUE(std::regex_match(
      first.appInstanceUUID(),
      std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
  EXPECT_TRUE(
      logs.contains("Analytics", LogLevel::debug, "Creating new UUID " + first.appInstanceUUID()));
  auto file = scratch / "LumoraBrowser/app_instance";
  // The second sender is made only once the file holds the first identifier; before that, it could
  // find no file and make a new identifier.
  for (int i = 0; i < 500 && testing::readFileContents(file) != first.appInstanceUUID(); ++i)
    std::this_thread::sleep_for(10ms);
  EXPECT_EQ(testing::readFileContents(file), first.appInstanceUUID());

  Analytics second(configuration());
  EXPECT_TRUE(second.didFindExistingUUID());
  EXPECT_EQ(second.appInstanceUUID(), first.appInstanceUUID());
  EXPECT_TRUE(logs.contains("Analytics", LogLevel::debug,
                            "Re-using existing UUID found on disk " + first.appInstanceUUID()));
  ASSERT_TRUE(send(second, {AnalyticsCategory::webInstaller, AnalyticsObject::window,
                            AnalyticsAction::display}));
  // A reused identifier is also the one that goes out in the posted document.
  EXPECT_EQ(postedDocuments().at(0)["AppInstanceUid"], first.appInstanceUUID());
}

TEST_F(AnalyticsTest, StoredIdentifierIsUsedAsItIsAndUnusableOnesAreReplaced) {
  auto file = scratch / "LumoraBrowser/app_instance";
  std::filesystem::create_directories(file.parent_path());
  // The newline written here stays in the identifier, since readIdentifier does no trimming.
  std::ofstream(file) << "stored-id\n";
  Analytics withNewline(configuration());
  EXPECT_TRUE(withNewline.didFindExistingUUID());
  EXPECT_EQ(withNewline.appInstanceUUID(), "stored-id\n");

  // An empty file and a file that is not valid UTF-8 both count as no identifier. The second
  // string is built with an explicit length of six bytes.
  for (std::string content : {std::string(""), std::string("\xff\xfe bad", 6)}) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    Analytics fresh(configuration());
    EXPECT_FALSE(fresh.didFindExistingUUID());
    EXPECT_EQ(fresh.appInstanceUUID().size(), 36u);
    // The file is rewritten with the new identifier; let that land before the next case.
    for (int i = 0; i < 500 && testing::readFileContents(file) != fresh.appInstanceUUID(); ++i) {
      std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(testing::readFileContents(file), fresh.appInstanceUUID());
  }
}

TEST_F(AnalyticsTest, PostsTheTenMemberDocumentWithItsHeaders) {
  Analytics analytics(configuration());
  ASSERT_TRUE(send(analytics, {AnalyticsCategory::webInstaller, AnalyticsObject::installButton,
                               AnalyticsAction::click}));
  // The version is set between the first and second sends, so only the later documents carry it in
  // CoreVersion.
  analytics.setBrowserVersionInstalling("126.0.3");
  ASSERT_TRUE(send(analytics, {AnalyticsCategory::webInstaller,
                               AnalyticsObject::adminPasswordWindow, AnalyticsAction::close, "1"}));
  ASSERT_TRUE(send(analytics, {AnalyticsCategory::webInstaller, AnalyticsObject::browser,
                               AnalyticsAction::reinstalled}));

  auto documents = postedDocuments();
  ASSERT_EQ(documents.size(), 3u);
  // The whole expected first document: every member is a string, and CoreVersion and Value are
  // empty since neither was set.
  nlohmann::json launch = {{"Action", "click"},
                           {"AppInstanceUid", analytics.appInstanceUUID()},
                           {"AppKey", "5d1e7a2c-93b4-4c07-8e61-2f4a9b0c3d18"},
                           {"Category", "webInstaller"},
                           {"CoreVersion", ""},
                           {"InstallerVersion", "7.8.9"},
                           {"Object", "installButtons"},
                           {"OS", "mac"},
                           {"OSVersion", "6.1.0"},
                           {"Value", ""}};
  EXPECT_EQ(documents[0], launch);
  EXPECT_EQ(documents[1]["Object"], "adminPassWindow");
  EXPECT_EQ(documents[1]["Value"], "1");
  EXPECT_EQ(documents[1]["CoreVersion"], "126.0.3");
  EXPECT_EQ(documents[2]["Action"], "reInstalled");
  EXPECT_EQ(documents[2]["Value"], "");

  // The endpoint's query string is kept in the request target.
  auto request = server->requestsTo("/v2/core").at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.target, "/v2/core?channel=PROD");
  auto header = [&](const std::string& name) {
    for (const auto& [key, value] : request.headers) {
      if (key == name) return value;
    }
    return std::string();
  };
  EXPECT_EQ(header("Content-Type"), "application/json");
  EXPECT_EQ(header("Accept"), "application/json");
  // No request reached a path the simulator doesn't serve.
  EXPECT_TRUE(server->unexpectedRequests().empty());
}

TEST_F(AnalyticsTest, OnlyA2xxAnswerCountsAsDelivered) {
  Analytics analytics(configuration());
  AnalyticsEvent event{AnalyticsCategory::webInstaller, AnalyticsObject::window,
                       AnalyticsAction::display};
  struct Case {
    int status;
    bool delivered;
  } cases[] = {{200, true}, {204, true}, {299, true}, {404, false}, {500, false}};
  for (const auto& c : cases) {
    server->setFault(Endpoint::analytics, Fault::answerStatus(c.status, c.status != 204));
    EXPECT_EQ(send(analytics, event), c.delivered) << c.status;
    // Only the failing statuses are checked for the logged status code.
    if (!c.delivered) {
      EXPECT_TRUE(logs.contains("Analytics", LogLevel::error,
                                "Got non 2xx response code: " + std::to_string(c.status)));
    }
  }
}

// The answer's body is never read: an endless one neither fills memory nor holds the event up.
TEST_F(AnalyticsTest, AnEndlessAnswerCountsByItsStatusAlone) {
  Analytics analytics(configuration());
  server->setFault(Endpoint::analytics, Fault::of(Fault::Kind::endlessBody));
  EXPECT_TRUE(send(analytics, {AnalyticsCategory::webInstaller, AnalyticsObject::window,
                               AnalyticsAction::display}));
}

TEST_F(AnalyticsTest, UnreachableEndpointFailsWithoutThrowing) {
  // The endpoint is port 1 on the loopback address, and the completion must report false for it.
  Analytics analytics(configuration("http://127.0.0.1:1/v2/core?channel=PROD"));
  EXPECT_FALSE(send(analytics, {AnalyticsCategory::webInstaller, AnalyticsObject::window,
                                AnalyticsAction::display}));
  // The cause is named after the platform's text.
  auto messages = logs.messages("Analytics");
  EXPECT_TRUE(std::ranges::any_of(messages, [](const std::string& message) {
    // Only the start of the message is checked, since the platform's text goes on after the port.
    return message.starts_with(
        "Error posting Could not connect to the server. (Failed to connect to 127.0.0.1 port 1 ");
  })) << ::testing::PrintToString(messages);
}

TEST_F(AnalyticsTest, LogReturnsBeforeASlowEndpointAnswers) {
  server->setFault(Endpoint::analytics, Fault::of(Fault::Kind::stall));
  Analytics analytics(configuration());
  Semaphore completed(0);
  analytics.log(
      {AnalyticsCategory::webInstaller, AnalyticsObject::window, AnalyticsAction::display},
      [&](bool) { completed.release(); });
  // log() has returned while the endpoint still holds the request.
  EXPECT_FALSE(completed.try_acquire());
  // Stopping the server ends the stalled request, and the completion must then arrive within 10
  // seconds.
  server->stop();
  EXPECT_TRUE(completed.try_acquire_for(10s));
}

TEST(OperatingSystemVersionTest, IsThreeDottedNumbers) {
  // Only the shape is checked, since the numbers depend on the running kernel.
  EXPECT_TRUE(std::regex_match(operatingSystemVersion(), std::regex("[0-9]+\\.[0-9]+\\.[0-9]+")));
}

}  // namespace
}  // namespace lumora
