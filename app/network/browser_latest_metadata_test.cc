/*
 * Runs the client against a local vendor simulator whose endpoints can be given faults, busy
 * answers, other locations or other signing keys, and checks the result, the error case and cause,
 * the exact log lines and the requests the simulator saw. Tests that count requests clear the
 * record first, and tests that compare exact log lists open a capture of their own. One test swaps
 * in a scripted session for answers the real session never gives.
 */
#include "app/network/browser_latest_metadata.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/network/browser_latest_metadata_errors.h"
#include "app/network/signed_manifest_trust.h"
#include "platform/log/log_capture.h"
#include "platform/url_session/scripted_url_session.h"
#include "testing/vendor_simulator_fixture.h"

namespace lumora {
namespace {

using namespace std::chrono_literals;
using simulator::Endpoint;
using simulator::Fault;
using MC = BrowserLatestMetadataErrors::Case;

// Must match the client's logger category, or every log assertion below finds nothing.
constexpr const char* kCategory = "BrowserLatestMetadata";
// Decoder descriptions: kCorrupted for malformed, empty or wrongly typed bodies, kMissing for a
// body lacking a required field, as the failure table pairs them.
const std::string kCorrupted = "The data couldn’t be read because it isn’t in the correct format.";
const std::string kMissing = "The data couldn’t be read because it is missing.";

// The vendor's test key, which the simulator signs with by default.
std::shared_ptr<ReleaseTrust> vendorTrust() {
  std::ifstream in(std::string(LUMORA_TEST_KEYS_DIR) + "/vendor-test-ed25519.pub.pem");
  std::stringstream key;
  key << in.rdbuf();
  return std::make_shared<SignedManifestTrust>(std::vector<std::string>{key.str()}, false);
}

class BrowserLatestMetadataTest : public testing::VendorSimulatorFixture {
 protected:
  BrowserLatestMetadata client() const { return clientOf(*simulator); }
  static BrowserLatestMetadata clientOf(const simulator::VendorSimulator& server) {
    // A 1 s timeout keeps the stalled case short; the constructor's 60 s default is what the
    // scripted test checks.
    return BrowserLatestMetadata(server.baseUrl(), UrlSession::shared(), vendorTrust(), 1s);
  }
  // Catches logs for the whole test; cases that compare exact message lists open their own
  // LogCapture so earlier lines are not counted.
  LogCapture capture;
};

TEST_F(BrowserLatestMetadataTest, FetchesTheBuildForEachProcessor) {
  for (const char* arch : {"x64", "arm64"}) {
    simulator->clearRequests();
    auto response = client().fetchLatestMetadata(latestUrl(arch));
    ASSERT_TRUE(response) << response.error().localizedDescription();
    EXPECT_EQ(response->BuildId, 4242);
    EXPECT_EQ(response->LocationUri, packageUrl());
    EXPECT_EQ(response->MD5, packageMd5);
    EXPECT_EQ(response->Version, "1.0.0");
    // Only a successful result is logged at info, with the response's text form.
    EXPECT_TRUE(capture.contains(kCategory, LogLevel::info, "Got metadata " + toString(*response)));

    auto requests = simulator->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].query, std::string("update=false&channelprofilename=PROD&arch=") + arch);
    EXPECT_EQ(requests[0].body, "");
  }
}

// A status page or an empty body still arrives as data, so it fails decoding rather than being
// reported as missing data; only a dropped connection or a stall leaves no data and ends as
// cantGetMetadata with the URL error as its cause.
TEST_F(BrowserLatestMetadataTest, EachFailureYieldsItsErrorAndLogLine) {
  struct Case {
    const char* name;
    Fault fault;
    MC kind;
    std::string line;
    int64_t causeCode = 0;  // the URL error carried as the cause; 0: none
  } cases[] = {
      {"404 page", Fault::answerStatus(404, true), MC::cantDecodeResponse,
       "GetLatestMedata: Error when decoding response " + kCorrupted},
      {"500 page", Fault::answerStatus(500, true), MC::cantDecodeResponse,
       "GetLatestMedata: Error when decoding response " + kCorrupted},
      {"204 empty", Fault::answerStatus(204, false), MC::cantDecodeResponse,
       "GetLatestMedata: Error when decoding response " + kCorrupted},
      {"200 empty", Fault::of(Fault::Kind::emptyBody), MC::cantDecodeResponse,
       "GetLatestMedata: Error when decoding response " + kCorrupted},
      {"html", Fault::of(Fault::Kind::notJson), MC::cantDecodeResponse,
       "GetLatestMedata: Error when decoding response " + kCorrupted},
      {"no MD5", Fault::missing("MD5"), MC::cantDecodeResponse,
       "GetLatestMedata: Error when decoding response " + kMissing},
      {"no LocationUri", Fault::missing("LocationUri"), MC::cantDecodeResponse,
       "GetLatestMedata: Error when decoding response " + kMissing},
      {"BuildId text", Fault::of(Fault::Kind::buildIdAsString), MC::cantDecodeResponse,
       "GetLatestMedata: Error when decoding response " + kCorrupted},
      {"deeply nested", Fault::nestedDeep(100000), MC::cantDecodeResponse,
       "GetLatestMedata: Error when decoding response " + kCorrupted},
      {"endless", Fault::of(Fault::Kind::endlessBody), MC::cantDecodeResponse,
       "GetLatestMedata: Error when decoding response resource exceeds maximum size"},
      {"dropped", Fault::dropAfter(10), MC::cantGetMetadata, "GetLatestMedata: No data", -1005},
      {"stalled", Fault::of(Fault::Kind::stall), MC::cantGetMetadata, "GetLatestMedata: No data",
       -1001},
  };
  for (const auto& c : cases) {
    simulator->setFault(Endpoint::latest, c.fault);
    LogCapture lines;
    auto response = client().fetchLatestMetadata(latestUrl("x64"));
    ASSERT_FALSE(response) << c.name;
    const auto* error = response.error().as<BrowserLatestMetadataErrors>();
    ASSERT_NE(error, nullptr) << c.name;
    EXPECT_EQ(error->kind(), c.kind) << c.name;
    // An absent cause compares as 0; only the dropped and stalled rows expect one, -1005 and
    // -1001.
    EXPECT_EQ(error->cause() ? error->cause()->portable().code : 0, c.causeCode) << c.name;
    // Exactly one line in the category: a failure logs its error and no info line.
    EXPECT_EQ(lines.messages(kCategory), std::vector<std::string>{c.line}) << c.name;
    EXPECT_TRUE(lines.contains(kCategory, LogLevel::error, c.line)) << c.name;
  }
}

// A busy server that asks for a pause of at most a minute is asked again after it; a longer
// pause is not waited for, and its page is decoded like any other.
TEST_F(BrowserLatestMetadataTest, ABusyServerIsWaitedOutWhenItAsksForAMinuteAtMost) {
  // One 503 asking for a 1 s pause, then the normal answer.
  simulator->setFault(Endpoint::latest, Fault::busyOnce(503, 1));
  auto started = std::chrono::steady_clock::now();
  auto response = client().fetchLatestMetadata(latestUrl("x64"));
  ASSERT_TRUE(response) << response.error().localizedDescription();
  // The elapsed second shows the client slept for the pause before its second request.
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
  EXPECT_EQ(simulator->requests().size(), 2u);

  simulator->clearRequests();
  simulator->setFault(Endpoint::latest, Fault::busyOnce(429, 61));
  auto refused = client().fetchLatestMetadata(latestUrl("x64"));
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().as<BrowserLatestMetadataErrors>()->kind(), MC::cantDecodeResponse);
  // One request only: the longer pause ends the call instead of starting another attempt.
  EXPECT_EQ(simulator->requests().size(), 1u);
}

TEST_F(BrowserLatestMetadataTest, NoServerIsCantGetMetadata) {
  // The URL is taken while the simulator runs; after stop nothing listens at its port, so the
  // connection is refused.
  Url url = latestUrl("x64");
  simulator->stop();
  auto response = client().fetchLatestMetadata(url);
  ASSERT_FALSE(response);
  EXPECT_EQ(response.error().as<BrowserLatestMetadataErrors>()->kind(), MC::cantGetMetadata);
  EXPECT_EQ(response.error().localizedDescription(), "LatestMetadataError: cant get metadata");
  // The refused connection travels as the cause; the code stays the same.
  const auto* error = response.error().as<BrowserLatestMetadataErrors>();
  EXPECT_EQ(error->fullErrorCode(), 105);
  ASSERT_TRUE(error->cause());
  // The refused connection's URL error code, carried as the cause without changing the code above.
  EXPECT_EQ(error->cause()->portable().code, -1004);
  EXPECT_TRUE(error->cause()->localizedDescription().starts_with(
      "Could not connect to the server. (Failed to connect to 127.0.0.1 port "))
      << error->cause()->localizedDescription();
}

// The disk-image check looks only at the path, case-insensitively and ignoring one trailing slash,
// so a .dmg in the query or a .dmg.zip is refused; the scheme check then accepts only http and
// https, an upper-case scheme included. Every refused scheme here ends in .dmg, so it passes the
// first check and reaches the second.
TEST_F(BrowserLatestMetadataTest, TheFallbackIsAWebDiskImageLocationOnly) {
  const std::string base = simulator->baseUrl();
  const char* notADmg = "GetLatestMedata: Fallback DMG URL is not a dmg";
  const char* notWeb = "GetLatestMedata: Fallback DMG URL is not an http or https URL";
  struct Case {
    std::optional<std::string> location;  // nothing: the simulator's own
    const char* refusal;                  // nothing: accepted
  } cases[] = {
      {std::nullopt, nullptr},
      {base + "/packages/LumoraBrowser.DMG", nullptr},
      {base + "/packages/Lumora%20Browser%2Edmg", nullptr},
      {base + "/packages/image.zip?name=x.dmg", notADmg},
      {base + "/packages/image.dmg.zip", notADmg},
      {base + "/packages/image.dmg/", nullptr},
      {"HTTPS://downloads.example.com/LumoraBrowser.dmg", nullptr},
      {"file:///tmp/LumoraBrowser.dmg", notWeb},
      {"ftp://downloads.example.com/LumoraBrowser.dmg", notWeb},
      {"x-other-app://open/LumoraBrowser.dmg", notWeb},
  };
  for (const auto& c : cases) {
    simulator->setLocationUri(Endpoint::fallback, c.location);
    simulator->clearRequests();
    LogCapture lines;
    auto url = client().fetchFallbackDMGURL();
    std::string expected = c.location.value_or(base + "/packages/LumoraBrowser.dmg");
    if (!c.refusal) {
      ASSERT_TRUE(url) << expected;
      EXPECT_EQ(url->absoluteString(), Url::parse(expected)->absoluteString());
    } else {
      EXPECT_FALSE(url) << expected;
      EXPECT_TRUE(lines.contains(kCategory, LogLevel::error, c.refusal)) << expected;
    }
    auto requests = simulator->requests();
    // One request per lookup, at the fallback path: a refusal never triggers a second request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, simulator->fallbackUrl().substr(base.size()));
  }
}

TEST_F(BrowserLatestMetadataTest, AFailedFallbackLookUpIsAbsent) {
  // A 500 page fails decoding, and the fallback's log line carries the whole nested description.
  simulator->setFault(Endpoint::fallback, Fault::answerStatus(500, true));
  EXPECT_FALSE(client().fetchFallbackDMGURL());
  EXPECT_TRUE(capture.contains(
      kCategory, LogLevel::error,
      "GetLatestMedata: Error when getting fallback DMG URL response LatestMetadataError: cant "
      "decode response " +
          kCorrupted));

  LogCapture lines;
  // The space makes the fallback URL text unparsable, so the only line logged is the invalid-URL
  // one and no request is sent.
  EXPECT_FALSE(BrowserLatestMetadata("http://bad host", UrlSession::shared(), vendorTrust())
                   .fetchFallbackDMGURL());
  EXPECT_EQ(lines.messages(kCategory),
            std::vector<std::string>{"GetLatestMedata: Fallback DMG URL is not a valid URL"});
}

// The fallback's URL is offered to the user to open: a server without the vendor's key chooses
// none, and the log says why.
TEST_F(BrowserLatestMetadataTest, AFallbackAnswerThatIsNotTheVendorsIsAbsent) {
  const struct {
    const char* name;
    std::optional<std::filesystem::path> signingKey;
    std::chrono::seconds lifetime;
    const char* reason;
  } cases[] = {
      {"unsigned", std::nullopt, 24h, "GetLatestMedata: Fallback DMG URL is not the vendor's: "},
      {"signed by a key not trusted",
       std::filesystem::path(LUMORA_TEST_KEYS_DIR) / "untrusted-ed25519.pem", 24h,
       "GetLatestMedata: Fallback DMG URL is not the vendor's: "},
      {"expired", simulator::VendorSimulatorConfig::testSigningKey(), -1h,
       "GetLatestMedata: Fallback DMG URL is not the vendor's: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts its own simulator over the same package directory: unsigned, signed with a
    // key the client does not hold, or with a manifest whose lifetime ended an hour ago.
    auto keyless = testing::startSimulator({.packagesDirectory = scratch / "packages",
                                            .signingKey = c.signingKey,
                                            .manifestLifetime = c.lifetime});
    ASSERT_TRUE(keyless);
    LogCapture lines;
    EXPECT_FALSE(clientOf(*keyless).fetchFallbackDMGURL());
    auto messages = lines.messages(kCategory);
    // Only the prefix is checked: the trust's own reason follows it and differs by case.
    EXPECT_TRUE(std::any_of(messages.begin(), messages.end(), [&](const std::string& line) {
      return line.starts_with(c.reason);
    })) << ::testing::PrintToString(messages);
    keyless->stop();
  }
  // The fixture's simulator, signed with the trusted key, still yields a location, so the refusals
  // above come from the signatures alone.
  EXPECT_TRUE(client().fetchFallbackDMGURL()) << "the vendor's own answer is offered";
}

// Outcomes the curl session never produces, from the scripted one.
TEST(BrowserLatestMetadataScriptedTest, ReadsDataFirstThenTheResponseThenNothing) {
  testing::ScratchDir scratch;
  auto session = std::make_shared<ScriptedUrlSession>(scratch.path());
  Url url = *Url::parse("https://update.example.org/api/getLatest/k/mac/?arch=x64");
  HttpResponse unavailable{.url = url, .statusCode = 503};
  // Three answers served in order, one per call: a 503 without data, nothing at all, and data
  // together with a dropped-connection error.
  session->addDataAnswer({.response = unavailable});
  session->addDataAnswer({});
  session->addDataAnswer({.data = "{}", .error = PlatformError(error_domain::kUrl, -1005, "")});
  BrowserLatestMetadata client("https://update.example.org", session, vendorTrust());

  LogCapture lines;
  // No pause is asked for this 503, so a response without data becomes noResponseData carrying its
  // status.
  auto noData = client.fetchLatestMetadata(url);
  ASSERT_FALSE(noData);
  EXPECT_EQ(noData.error().as<BrowserLatestMetadataErrors>()->kind(), MC::noResponseData);
  EXPECT_EQ(noData.error().as<BrowserLatestMetadataErrors>()->statusCode(), 503);
  // No data, no response and no error: cantGetMetadata with no cause.
  auto nothing = client.fetchLatestMetadata(url);
  EXPECT_EQ(nothing.error().as<BrowserLatestMetadataErrors>()->kind(), MC::cantGetMetadata);
  // Data is read before the error, so the empty object fails decoding for its missing fields and
  // the -1005 is not reported.
  auto dataAndError = client.fetchLatestMetadata(url);
  EXPECT_EQ(dataAndError.error().as<BrowserLatestMetadataErrors>()->kind(), MC::cantDecodeResponse);
  EXPECT_EQ(lines.messages(kCategory),
            (std::vector<std::string>{
                "GetLatestMedata: No data. Status code: 503", "GetLatestMedata: No data",
                "GetLatestMedata: Error when decoding response " + kMissing}));

  auto requests = session->dataRequests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].url, url);
  EXPECT_EQ(requests[0].method, "GET");
  EXPECT_TRUE(requests[0].headers.empty());
  EXPECT_TRUE(requests[0].body.empty());
  EXPECT_EQ(requests[0].cachePolicy, UrlRequestCachePolicy::reloadIgnoringLocalAndRemoteCacheData);
  // The 60 s default, since this client is built without a timeout.
  EXPECT_EQ(requests[0].timeoutInterval, 60s);
}

}  // namespace
}  // namespace lumora
