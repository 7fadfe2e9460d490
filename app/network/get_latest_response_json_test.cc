/*
 * Pins the decoder's error codes and messages. A table of documents checks that each must be
 * refused, and with which code. A round trip checks that encoding then decoding keeps every field,
 * including the optional Manifest and Signature.
 */
#include "app/network/get_latest_response_json.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The numbers themselves are what other programs see, so they are pinned here.
constexpr int64_t kCorrupted = 4864;
constexpr int64_t kMissing = 4865;
// The build fails if the library constants ever differ from the pinned numbers.
static_assert(cocoa_error::kCoderReadCorrupt == kCorrupted);
static_assert(cocoa_error::kCoderValueNotFound == kMissing);

TEST(GetLatestResponseTest, DecodesTheFourKeysAndIgnoresOthers) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold exactly. An equal BuildId therefore
  // shows the integer was read without passing through floating point. The unknown keys Extra and
  // Channel are skipped.
  auto decoded = decodeGetLatestResponse(
      R"({"Extra": [1, 2], "Version": "1.2.3", "MD5": "abc", "BuildId": 9007199254740993,
          "LocationUri": "https://cdn.example.org/a%20b/package.zip?x=1", "Channel": "PROD"})");
  ASSERT_TRUE(decoded) << decoded.error().localizedDescription();
  EXPECT_EQ(decoded->BuildId, 9007199254740993);
  // The percent escape and the query stay exactly as written.
  EXPECT_EQ(decoded->LocationUri.absoluteString(), "https://cdn.example.org/a%20b/package.zip?x=1");
  EXPECT_EQ(decoded->MD5, "abc");
  EXPECT_EQ(decoded->Version, "1.2.3");
  EXPECT_EQ(toString(*decoded),
            "GetLatestResponse(BuildId: 9007199254740993, LocationUri: "
            "https://cdn.example.org/a%20b/package.zip?x=1, MD5: abc, Version: 1.2.3)");
}

TEST(GetLatestResponseTest, RefusesDocumentsThatAreNoResponse) {
  // A fragment without braces or BuildId, joined with the prefixes below so that one key varies at
  // a time.
  const std::string good = R"("LocationUri": "http://h/p.zip", "MD5": "m", "Version": "v")";
  struct Case {
    std::string document;
    int64_t code;
  } cases[] = {
      {"", kCorrupted},
      {"<html><body>404</body></html>", kCorrupted},
      {"[1, 2]", kCorrupted},
      {"{\"BuildId\": 1, " + good, kCorrupted},  // truncated
      {"{" + good + "}", kMissing},
      {R"({"BuildId": 1, "MD5": "m", "Version": "v"})", kMissing},
      {R"({"BuildId": 1, "LocationUri": "http://h/p.zip", "Version": "v"})", kMissing},
      {R"({"BuildId": 1, "LocationUri": "http://h/p.zip", "MD5": "m"})", kMissing},
      {"{\"BuildId\": null, " + good + "}", kMissing},
      {"{\"BuildId\": \"12\", " + good + "}", kCorrupted},
      {"{\"BuildId\": 12.5, " + good + "}", kCorrupted},
      {"{\"BuildId\": 12.0, " + good + "}", kCorrupted},
      {"{\"BuildId\": true, " + good + "}", kCorrupted},
      {"{\"BuildId\": 18446744073709551615, " + good + "}", kCorrupted},
      {R"({"BuildId": 1, "LocationUri": "not a url", "MD5": "m", "Version": "v"})", kCorrupted},
      {R"({"BuildId": 1, "LocationUri": 5, "MD5": "m", "Version": "v"})", kCorrupted},
      {R"({"BuildId": 1, "LocationUri": "http://h/p.zip", "MD5": 5, "Version": "v"})", kCorrupted},
      {R"({"BuildId": 1, "LocationUri": "http://h/p.zip", "MD5": "m", "Version": 1})", kCorrupted},
  };
  // The truncated case has no closing brace, so it fails parsing and is corrupt. "{" + good + "}"
  // only lacks BuildId, so it is missing. 18446744073709551615 is the largest uint64_t and
  // overflows int64_t.
  for (const auto& c : cases) {
    auto decoded = decodeGetLatestResponse(c.document);
    ASSERT_FALSE(decoded) << c.document;
    auto portable = decoded.error().portable();
    EXPECT_EQ(portable.domain, "NSCocoaErrorDomain") << c.document;
    EXPECT_EQ(portable.code, c.code) << c.document;
  }
  EXPECT_EQ(decodeGetLatestResponse("").error().localizedDescription(),
            "The data couldn’t be read because it isn’t in the correct format.");
  // For {}, the first required key, BuildId, is the one reported missing.
  EXPECT_EQ(decodeGetLatestResponse("{}").error().localizedDescription(),
            "The data couldn’t be read because it is missing.");
}

TEST(GetLatestResponseTest, EncodesWhatItDecodes) {
  // Fields are given in declaration order. The negative BuildId must come back as a signed
  // integer, and the Manifest text is carried without being checked.
  GetLatestResponse response{
      -7,    *Url::parse("http://127.0.0.1:1/packages/p.zip"), "d41d", "2.0", "{\"BuildId\":-7}",
      "AAAA"};
  auto decoded = decodeGetLatestResponse(encodeGetLatestResponse(response));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->BuildId, response.BuildId);
  EXPECT_EQ(decoded->LocationUri, response.LocationUri);
  EXPECT_EQ(decoded->MD5, response.MD5);
  EXPECT_EQ(decoded->Version, response.Version);
  EXPECT_EQ(decoded->Manifest, response.Manifest);
  EXPECT_EQ(decoded->Signature, response.Signature);
  // Without them, and with values that are no text, the answer has none.
  auto unsigned_ = decodeGetLatestResponse(
      R"({"BuildId":1,"LocationUri":"http://h/p.zip","MD5":"m","Version":"1","Manifest":{}})");
  ASSERT_TRUE(unsigned_);
  EXPECT_FALSE(unsigned_->Manifest);
  EXPECT_FALSE(unsigned_->Signature);
}

}  // namespace
}  // namespace lumora
