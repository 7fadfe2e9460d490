/*
 * Tests fault parsing and array nesting. A table pairs each accepted spelling with the endpoint
 * and Fault fields it must produce. Each spelling in a list of refused ones must fail with a
 * non-empty message. withDeeplyNestedArray must append a Nested array of the given depth to a JSON
 * object.
 */
#include <gtest/gtest.h>

#include "tools/vendor_simulator/fault.h"
#include "tools/vendor_simulator/simulator_state.h"

namespace lumora::simulator {
namespace {

using K = Fault::Kind;

TEST(FaultTest, ReadsTheCommandLineSpelling) {
  struct Case {
    const char* text;
    Endpoint endpoint;
    K kind;
    int status;
    bool withBody;
    std::string key;
    int64_t bytes;
  } cases[] = {
      {"latest:status:500", Endpoint::latest, K::status, 500, true, "", 0},
      {"fallback:status-no-body:204", Endpoint::fallback, K::status, 204, false, "", 0},
      {"package:empty-body", Endpoint::package, K::emptyBody, 200, true, "", 0},
      {"latest:wrong-digest", Endpoint::latest, K::wrongDigest, 200, true, "", 0},
      {"latest:upper-case-digest", Endpoint::latest, K::upperCaseDigest, 200, true, "", 0},
      {"latest:not-json", Endpoint::latest, K::notJson, 200, true, "", 0},
      {"latest:missing-key:MD5", Endpoint::latest, K::missingKey, 200, true, "MD5", 0},
      {"latest:build-id-as-string", Endpoint::latest, K::buildIdAsString, 200, true, "", 0},
      {"package:stall", Endpoint::package, K::stall, 200, true, "", 0},
      {"package:stall-mid-body:1000", Endpoint::package, K::stallMidBody, 200, true, "", 1000},
      {"package:drop:1048576", Endpoint::package, K::dropAfterBytes, 200, true, "", 1048576},
      {"package:drop-once:500", Endpoint::package, K::dropAfterBytes, 200, true, "", 500},
      {"latest:busy-once:2", Endpoint::latest, K::busy, 503, true, "", 0},
      {"analytics:delay:250", Endpoint::analytics, K::delay, 200, true, "", 0},
      {"crash:status:503", Endpoint::crash, K::status, 503, true, "", 0},
      {"analytics:endless-body", Endpoint::analytics, K::endlessBody, 200, true, "", 0},
      {"package:trickle:1", Endpoint::package, K::trickle, 200, true, "", 1},
      {"match:deep-nesting:100000", Endpoint::match, K::deepNesting, 200, true, "", 100000},
      {"latest:deep-nesting:3", Endpoint::latest, K::deepNesting, 200, true, "", 3},
  };
  // Fields a kind does not set keep Fault's defaults: status 200, withBody true, an empty key and
  // bytes 0. busy-once shows status 503, and deep-nesting and trickle carry their number in bytes.
  for (const auto& c : cases) {
    auto parsed = parseFault(c.text);
    ASSERT_TRUE(parsed) << c.text << ": " << parsed.error().localizedDescription();
    EXPECT_EQ(parsed->endpoint, c.endpoint) << c.text;
    EXPECT_EQ(parsed->fault.kind, c.kind) << c.text;
    EXPECT_EQ(parsed->fault.status, c.status) << c.text;
    EXPECT_EQ(parsed->fault.withBody, c.withBody) << c.text;
    EXPECT_EQ(parsed->fault.key, c.key) << c.text;
    EXPECT_EQ(parsed->fault.bytes, c.bytes) << c.text;
  }
  // These fields are outside the table, so each is checked on one spelling. drop and drop-once
  // differ only in once.
  EXPECT_EQ(parseFault("analytics:delay:250")->fault.milliseconds, 250);
  EXPECT_EQ(parseFault("latest:busy-once:2")->fault.retryAfter, 2);
  EXPECT_TRUE(parseFault("package:drop-once:500")->fault.once);
  EXPECT_FALSE(parseFault("package:drop:500")->fault.once);
}

TEST(FaultTest, RefusesWhatItCannotServe) {
  // Each spelling fails a different check: empty or one-field text; an unknown endpoint; a
  // document fault on the wrong endpoint; an argument that is missing, out of range, non-numeric,
  // negative or zero for trickle; an argument where none is taken; an unknown kind; or four
  // fields.
  for (const char* text : {"",
                           "latest",
                           "tracking:stall",
                           "match:not-json",
                           "analytics:wrong-digest",
                           "latest:status",
                           "latest:status:99",
                           "latest:status:abc",
                           "package:drop",
                           "package:drop:-1",
                           "latest:missing-key",
                           "latest:stall:5",
                           "package:not-json",
                           "package:missing-key:MD5",
                           "latest:explode",
                           "latest:status:500:1",
                           "analytics:delay",
                           "package:trickle",
                           "package:trickle:0",
                           "package:deep-nesting:5",
                           "latest:deep-nesting",
                           "latest:endless-body:5"}) {
    auto parsed = parseFault(text);
    ASSERT_FALSE(parsed) << text;
    // Only the presence of a message is checked, not its wording.
    EXPECT_FALSE(parsed.error().localizedDescription().empty()) << text;
  }
}

TEST(FaultTest, NestsAnArrayInsideTheDocument) {
  // The array becomes the object's last member, named Nested, with as many bracket pairs as the
  // depth: 3 gives [[[]]]. An empty object gets it as its only member.
  EXPECT_EQ(withDeeplyNestedArray(R"({"a":1})", 3), R"({"a":1,"Nested":[[[]]]})");
  EXPECT_EQ(withDeeplyNestedArray("{}", 1), R"({"Nested":[]})");
}

}  // namespace
}  // namespace lumora::simulator
