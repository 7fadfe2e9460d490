/*
 * Each test starts its own VendorSimulator on a free loopback port and talks to it through an
 * httplib client. The fixture writes a random package and a small disk image into a scratch
 * directory, so the digests in the answers can be checked against bytes the test knows. Tests set
 * faults, locations or match scripts on the simulator before sending the requests they affect.
 * They then read back both the HTTP answers and the simulator's request log.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/crash_reporting/envelope.h"
#include "testing/scratch_dir.h"
#include "tools/vendor_simulator/file_digest.h"
#include "tools/vendor_simulator/vendor_simulator.h"

namespace lumora::simulator {
namespace {

using K = Fault::Kind;

// The fixed seed 7 gives the same bytes on every run, so a failing digest or stream check can be
// reproduced; each char keeps only the low byte of the generator's 32-bit output.
std::string randomBytes(size_t size) {
  std::mt19937 generator(7);
  std::string bytes(size, '\0');
  for (auto& byte : bytes) byte = static_cast<char>(generator());
  return bytes;
}

class VendorSimulatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    package = randomBytes(3 * 1024 * 1024 + 17);
    // The file names match the config's default packageFiles entries and dmgFile, so the simulator
    // serves both files without further settings.
    std::ofstream(scratch / "package.zip", std::ios::binary) << package;
    std::ofstream(scratch / "LumoraBrowser.dmg", std::ios::binary) << "disk image";
    // Only the packages directory and echo are set; the default port 0 lets the simulator bind a
    // free port, which simulator->port() then reports to the client.
    auto started =
        VendorSimulator::start({.packagesDirectory = scratch.path(), .echoRequests = false});
    // An ASSERT in SetUp ends the test here if binding fails, so the tests never touch a null
    // simulator.
    ASSERT_TRUE(started) << started.error().localizedDescription();
    simulator = std::move(*started);
    client = std::make_unique<httplib::Client>("127.0.0.1", simulator->port());
  }

  // Both the update=false flag and an architecture known to the config are required;
  // RefusesUnknownKeysAndQueries shows that update=true or arch=ppc gets 400.
  std::string latestTarget(const char* arch) const {
    return std::string("/api/getLatest/") + kInstallerAppKey +
           "/mac/?update=false&channelprofilename=PROD&arch=" + arch;
  }

  // Members are destroyed in reverse order: the client goes first, then the simulator stops, and
  // the scratch directory it serves from is removed last.
  testing::ScratchDir scratch;
  std::string package;
  std::unique_ptr<VendorSimulator> simulator;
  std::unique_ptr<httplib::Client> client;
};

// Both architectures map to package.zip by default, so both answers must carry that file's
// location and digest.
TEST_F(VendorSimulatorTest, AnswersTheLatestVersionWithTheServedFilesDigest) {
  // Checks the digest helper against a fixed reference first, so that the MD5 comparisons below
  // test the server and not the helper.
  EXPECT_EQ(md5OfText(""), "d41d8cd98f00b204e9800998ecf8427e");
  for (const char* arch : {"x64", "arm64"}) {
    auto result = client->Get(latestTarget(arch));
    ASSERT_TRUE(result) << arch;
    EXPECT_EQ(result->status, 200);
    auto json = nlohmann::json::parse(result->body);
    EXPECT_EQ(json["BuildId"], 4242);
    EXPECT_EQ(json["LocationUri"], simulator->baseUrl() + "/packages/package.zip");
    EXPECT_EQ(json["MD5"], md5OfText(package));
    EXPECT_EQ(json["Version"], "1.0.0");
  }
  // fallbackUrl() is absolute, while the client is already bound to host and port; cutting the
  // baseUrl prefix leaves the path and query to request.
  auto fallback = client->Get(simulator->fallbackUrl().substr(simulator->baseUrl().size()));
  ASSERT_TRUE(fallback);
  auto json = nlohmann::json::parse(fallback->body);
  EXPECT_EQ(json["LocationUri"], simulator->baseUrl() + "/packages/LumoraBrowser.dmg");
  EXPECT_EQ(json["MD5"], md5OfText("disk image"));
}

TEST_F(VendorSimulatorTest, StreamsPackagesWhole) {
  auto result = client->Get("/packages/package.zip");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  // The sizes are compared first so a short stream shows up as a length mismatch; the whole-body
  // check uses EXPECT_TRUE so a failure does not print 3 MiB of bytes.
  EXPECT_EQ(result->body.size(), package.size());
  EXPECT_TRUE(result->body == package);
}

// Five requests: one valid, a path-traversal package request, an unrouted POST, an unknown app key
// and an unknown architecture.
TEST_F(VendorSimulatorTest, LogsEveryRequestAndFlagsTheUnexpected) {
  client->Get(latestTarget("x64"), {{"X-Probe", "1"}});
  client->Get("/packages/../secret");
  client->Post("/v3/events", "{\"a\":1}", "application/json");
  client->Get("/api/getLatest/not-a-key/mac/?update=false&channelprofilename=PROD&arch=x64");
  client->Get(latestTarget("ppc"));

  auto requests = simulator->requests();
  // Every request is logged, including those that are refused.
  ASSERT_EQ(requests.size(), 5u);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_EQ(requests[0].target, latestTarget("x64"));
  EXPECT_EQ(requests[0].query, "update=false&channelprofilename=PROD&arch=x64");
  EXPECT_NE(std::find(requests[0].headers.begin(), requests[0].headers.end(),
                      std::pair<std::string, std::string>("X-Probe", "1")),
            requests[0].headers.end());
  EXPECT_TRUE(requests[0].expected);

  auto unexpected = simulator->unexpectedRequests();
  // Only the traversal request and the POST count as unexpected; the unknown key and the ppc arch
  // still reach the getLatest route, which answers them with 404 and 400.
  ASSERT_EQ(unexpected.size(), 2u);
  EXPECT_EQ(unexpected[0].target, "/packages/../secret");
  EXPECT_EQ(unexpected.back().method, "POST");
  EXPECT_EQ(unexpected.back().body, "{\"a\":1}");
  EXPECT_EQ(simulator->requestsTo("/api/getLatest/").size(), 3u);
}

TEST_F(VendorSimulatorTest, RefusesUnknownKeysAndQueries) {
  EXPECT_EQ(
      client->Get("/api/getLatest/not-a-key/mac/?update=false&channelprofilename=PROD&arch=x64")
          ->status,
      404);
  // The key is known but the query is not, so the answer is 400 rather than 404.
  EXPECT_EQ(client->Get(latestTarget("ppc"))->status, 400);
  EXPECT_EQ(client
                ->Get(std::string("/api/getLatest/") + kInstallerAppKey +
                      "/mac/?update=true&channelprofilename=PROD&arch=x64")
                ->status,
            400);
  EXPECT_EQ(client->Get("/packages/missing.zip")->status, 404);
}

TEST_F(VendorSimulatorTest, SpoilsTheDocumentOnDemand) {
  const std::string md5 = md5OfText(package);
  std::string upper = md5;
  std::transform(upper.begin(), upper.end(), upper.begin(), ::toupper);
  // Each case sets a fault on the latest endpoint and then checks the answer's body or status.
  struct Case {
    Fault fault;
    std::function<void(const httplib::Result&)> check;
  } cases[] = {
      {Fault::of(K::wrongDigest),
       [&](auto& r) { EXPECT_NE(nlohmann::json::parse(r->body)["MD5"], md5); }},
      {Fault::of(K::upperCaseDigest),
       [&](auto& r) { EXPECT_EQ(nlohmann::json::parse(r->body)["MD5"], upper); }},
      {Fault::of(K::notJson), [](auto& r) { EXPECT_FALSE(nlohmann::json::accept(r->body)); }},
      {Fault::missing("MD5"),
       [](auto& r) {
         // missing("MD5") drops only that field; Version stays, which shows the rest of the
         // document is intact.
         auto json = nlohmann::json::parse(r->body);
         EXPECT_FALSE(json.contains("MD5"));
         EXPECT_TRUE(json.contains("Version"));
       }},
      {Fault::of(K::buildIdAsString),
       [](auto& r) { EXPECT_EQ(nlohmann::json::parse(r->body)["BuildId"], "4242"); }},
      {Fault::of(K::emptyBody),
       [](auto& r) {
         // emptyBody keeps status 200, so a client must catch the empty document by its content,
         // not by its status.
         EXPECT_EQ(r->status, 200);
         EXPECT_EQ(r->body, "");
       }},
      {Fault::answerStatus(500, true),
       [](auto& r) {
         // answerStatus's second argument chooses between an HTML body (500 here) and an empty one
         // (404 below).
         EXPECT_EQ(r->status, 500);
         EXPECT_NE(r->body.find("<html>"), std::string::npos);
       }},
      {Fault::answerStatus(404, false),
       [](auto& r) {
         EXPECT_EQ(r->status, 404);
         EXPECT_EQ(r->body, "");
       }},
  };
  for (auto& c : cases) {
    // setFault replaces the endpoint's previous fault, so the cases do not pile up.
    simulator->setFault(Endpoint::latest, c.fault);
    auto result = client->Get(latestTarget("x64"));
    ASSERT_TRUE(result);
    c.check(result);
  }
  // After clearFaults the correct lower-case digest comes back.
  simulator->clearFaults();
  EXPECT_EQ(nlohmann::json::parse(client->Get(latestTarget("x64"))->body)["MD5"], md5);
}

TEST_F(VendorSimulatorTest, DropsTheConnectionAfterTheGivenBytes) {
  // With dropAfter(100000) the connection closes after exactly 100000 of the roughly 3 MiB, so
  // httplib reports failure even though bytes arrived.
  simulator->setFault(Endpoint::package, Fault::dropAfter(100000));
  size_t received = 0;
  // The content receiver counts the bytes as they arrive and returns true to keep reading, so the
  // test can see how much came before the drop.
  auto result = client->Get("/packages/package.zip", [&](const char*, size_t length) {
    received += length;
    return true;
  });
  EXPECT_FALSE(result);
  EXPECT_EQ(received, 100000u);
}

TEST_F(VendorSimulatorTest, AnswersTheLocationGivenInstead) {
  // The given location comes back verbatim in LocationUri, query string included.
  simulator->setLocationUri(Endpoint::fallback, "http://127.0.0.1:1/image.zip?x=.dmg");
  auto result = client->Get(simulator->fallbackUrl().substr(simulator->baseUrl().size()));
  ASSERT_TRUE(result);
  EXPECT_EQ(nlohmann::json::parse(result->body)["LocationUri"],
            "http://127.0.0.1:1/image.zip?x=.dmg");
}

TEST_F(VendorSimulatorTest, StopReleasesAStalledRequest) {
  simulator->setFault(Endpoint::latest, Fault::of(K::stall));
  std::optional<int> status;
  bool answered = false;
  std::thread caller([&] {
    auto result = client->Get(latestTarget("x64"));
    answered = static_cast<bool>(result);
    if (result) status = result->status;
  });
  while (simulator->requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  simulator->stop();  // returns only once the stalled handler has ended
  // After join, the caller's writes to answered and status are visible here; the check accepts
  // either no answer at all or a 503.
  caller.join();
  // The stalled request never got the document.
  EXPECT_TRUE(!answered || status == 503);
}

TEST_F(VendorSimulatorTest, AnalyticsAndMatchEndpointsAnswerTheirScripts) {
  auto posted = client->Post("/v2/core?channel=PROD", R"({"Action":"click"})", "application/json");
  ASSERT_TRUE(posted);
  EXPECT_EQ(posted->status, 200);
  simulator->setFault(Endpoint::analytics, Fault::answerStatus(500, true));
  EXPECT_EQ(client->Post("/v2/core?channel=PROD", "{}", "application/json")->status, 500);
  EXPECT_EQ(client->Post("/v2/core", "{}", "application/json")->status, 400);
  // The log keeps the body of the first, accepted POST.
  EXPECT_EQ(simulator->requestsTo("/v2/core").at(0).body, R"({"Action":"click"})");

  // Scripted answers are used once each and in order: first 503, then "[]", then the default
  // answer built from matchRawData.
  simulator->scriptMatchAnswers({MatchAnswer::withStatus(503), MatchAnswer::json("[]")});
  EXPECT_EQ(client->Get("/match?AppInstanceUid=u")->status, 503);
  EXPECT_EQ(client->Get("/match?AppInstanceUid=u")->body, "[]");
  auto fallback = client->Get("/match?AppInstanceUid=u");
  EXPECT_EQ(nlohmann::json::parse(fallback->body),
            (nlohmann::json{{"rawData", "lumora-demo-attribution"}}));
  // A match request without AppInstanceUid is routed but answered 400, so it does not count as
  // unexpected.
  EXPECT_EQ(client->Get("/match")->status, 400);
  EXPECT_TRUE(simulator->unexpectedRequests().empty());
}

TEST_F(VendorSimulatorTest, TakesCrashEnvelopesWithTheDsnsKey) {
  auto dsn = simulator->crashDsn();
  EXPECT_EQ(dsn,
            simulator->baseUrl().replace(0, 7, std::string("http://") + kCrashReportKey + "@") +
                "/webinstaller-browser-macos/");
  const std::string target = "/api/webinstaller-browser-macos/envelope/";
  const std::string goodAuth =
      std::string("Sentry sentry_version=7, sentry_client=t/1, sentry_key=") + kCrashReportKey;
  // The event id given here must come back as "id" in the 200 answer.
  auto envelope = Envelope::forEvent("0123456789abcdef0123456789abcdef", dsn,
                                     "2026-12-12T20:15:03.123Z", R"({"level":"fatal"})")
                      .serialized();
  struct Case {
    const char* name;
    std::string auth;
    std::string body;
    int status;
  };
  // A missing key, a wrong key or protocol version 6 gets 401; a good key with a malformed
  // envelope gets 400.
  const Case cases[] = {
      {"accepted", goodAuth, envelope, 200},
      {"no auth", "", envelope, 401},
      {"other key", "Sentry sentry_version=7, sentry_key=0000", envelope, 401},
      {"old protocol", "Sentry sentry_version=6, sentry_key=" + std::string(kCrashReportKey),
       envelope, 401},
      {"not an envelope", goodAuth, "{\"event_id\":1}\n{\"length\":3}\nabc", 400},
  };
  for (const auto& c : cases) {
    httplib::Headers headers;
    // An empty auth string means no header at all, not an empty one.
    if (!c.auth.empty()) headers.emplace("X-Sentry-Auth", c.auth);
    auto result = client->Post(target, headers, c.body, "application/x-sentry-envelope");
    ASSERT_TRUE(result) << c.name;
    EXPECT_EQ(result->status, c.status) << c.name << ": " << result->body;
    if (c.status == 200) {
      EXPECT_EQ(nlohmann::json::parse(result->body)["id"], "0123456789abcdef0123456789abcdef");
    }
  }
  // The fault overrides the answer even for a valid envelope with a good key.
  simulator->setFault(Endpoint::crash, Fault::answerStatus(500, true));
  EXPECT_EQ(
      client->Post(target, {{"X-Sentry-Auth", goodAuth}}, envelope, "application/x-sentry-envelope")
          ->status,
      500);
  auto received = simulator->requestsTo("/api/webinstaller-browser-macos/");
  // All five cases and the faulted POST are logged, refused or not.
  ASSERT_EQ(received.size(), std::size(cases) + 1);
  EXPECT_EQ(received[0].body, envelope);
  EXPECT_TRUE(simulator->unexpectedRequests().empty());
}

}  // namespace
}  // namespace lumora::simulator
