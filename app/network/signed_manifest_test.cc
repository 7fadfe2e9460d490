/*
 * Tests trustedManifest with real Ed25519 key files from LUMORA_TEST_KEYS_DIR. Manifests are
 * written as JSON text, signed with a private key file and attached to answers whose build,
 * version and MD5 match by default. One test accepts a manifest, also under a second rotated key.
 * The other walks each way to be refused and checks the error's kind, code and full message.
 */
#include "app/network/signed_manifest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/network/browser_latest_metadata_errors.h"
#include "platform/digest/ed25519_signature.h"
#include "platform/text/rfc3339.h"

namespace lumora {
namespace {

using namespace std::chrono_literals;

std::string keyFile(const std::string& name) {
  std::ifstream in(std::string(LUMORA_TEST_KEYS_DIR) + "/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const auto kNow = std::chrono::system_clock::from_time_t(1'800'000'000);

// Written by hand so a case can vary processor, expiry and build. An empty `expires` means one day
// after kNow, and the fixed Size and SHA256 are what the first test reads back.
std::string manifestText(const std::string& arch = "x64", const std::string& expires = "",
                         int64_t buildId = 4242) {
  return "{\"BuildId\":" + std::to_string(buildId) + ",\"Version\":\"2.0.0\",\"Arch\":\"" + arch +
         "\",\"Size\":1048576,\"SHA256\":\"" + std::string(64, 'a') +
         "\",\"MD5\":\"0123456789abcdef0123456789abcdef\",\"Expires\":\"" +
         (expires.empty() ? rfc3339(kNow + 24h) : expires) + "\"}";
}

std::string signatureOf(const std::string& text, const std::string& privateKey) {
  return encodeBase64(*signEd25519(keyFile(privateKey), text));
}

// These defaults match manifestText's BuildId, Version and MD5, so a signed default manifest fits
// this answer.
GetLatestResponse answerWith(std::optional<std::string> manifest,
                             std::optional<std::string> signature) {
  GetLatestResponse answer;
  answer.BuildId = 4242;
  answer.LocationUri = *Url::parse("http://127.0.0.1/packages/package.zip");
  answer.MD5 = "0123456789abcdef0123456789abcdef";
  answer.Version = "2.0.0";
  answer.Manifest = std::move(manifest);
  answer.Signature = std::move(signature);
  return answer;
}

GetLatestResponse signedAnswer(const std::string& text,
                               const std::string& privateKey = "vendor-test-ed25519.pem") {
  return answerWith(text, signatureOf(text, privateKey));
}

std::vector<std::string> trusted() {
  return {keyFile("vendor-test-ed25519.pub.pem")};
}

TEST(SignedManifestTest, AManifestSignedByATrustedKeyForThisAnswerIsTrusted) {
  auto manifest = trustedManifest(signedAnswer(manifestText()), trusted(), "x64", kNow);
  ASSERT_TRUE(manifest) << manifest.error().localizedDescription();
  EXPECT_EQ(manifest->Size, 1048576u);
  EXPECT_EQ(manifest->SHA256, std::string(64, 'a'));
  // The expiry survives formatting and parsing to the exact second.
  EXPECT_EQ(manifest->Expires, kNow + 24h);

  // Keys rotate: a second trusted key signs as well as the first.
  auto rotated =
      trustedManifest(signedAnswer(manifestText(), "vendor-second-ed25519.pem"),
                      {trusted()[0], keyFile("vendor-second-ed25519.pub.pem")}, "x64", kNow);
  EXPECT_TRUE(rotated);
}

TEST(SignedManifestTest, EverythingElseIsRefusedWithItsReason) {
  std::string good = manifestText();
  // Sends the 4242 text with the signature of the 4243 text, so verification fails though both
  // were signed by a trusted key.
  auto otherManifest =
      answerWith(good, signatureOf(manifestText("x64", "", 4243), "vendor-test-ed25519.pem"));
  auto answerOfAnotherBuild = signedAnswer(good);
  answerOfAnotherBuild.BuildId = 4243;
  // Equivalent JSON is not enough: the signature covers raw bytes and is checked before any
  // parsing.
  auto resent = signedAnswer(good);
  resent.Manifest = good + " ";  // not the bytes that were signed
  // "no manifest" still carries a signature, which shows the manifest is checked first. "not a
  // date" is validly signed, so it gets past the signature to the field checks.
  struct Case {
    const char* name;
    GetLatestResponse answer;
    std::string reason;
  } cases[] = {
      {"no manifest", answerWith(std::nullopt, "AAAA"), "the answer has no manifest"},
      {"no signature", answerWith(good, std::nullopt), "the answer has no signature"},
      {"not base64", answerWith(good, "not a signature!"),
       "the signature is not a base64 Ed25519 signature"},
      {"an untrusted key", signedAnswer(good, "untrusted-ed25519.pem"),
       "the signature is not the manifest's under any trusted vendor key"},
      {"another manifest's signature", otherManifest,
       "the signature is not the manifest's under any trusted vendor key"},
      {"bytes changed", resent, "the signature is not the manifest's under any trusted vendor key"},
      {"another build", answerOfAnotherBuild,
       "the manifest's BuildId 4242 is not the answer's 4243"},
      {"another processor", signedAnswer(manifestText("arm64")),
       "the manifest is for arm64 processors, this one is x64"},
      {"expired", signedAnswer(manifestText("x64", rfc3339(kNow - 1s))),
       "the manifest expired at 2027-01-15T07:59:59Z; this machine's clock says "
       "2027-01-15T08:00:00Z"},
      {"not a date", signedAnswer(manifestText("x64", "tomorrow")),
       "the manifest has no valid Expires"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case runs against the one trusted key, x64 and kNow, so it differs from the accepted
    // answer in one respect only.
    auto manifest = trustedManifest(c.answer, trusted(), "x64", kNow);
    ASSERT_FALSE(manifest);
    const auto* error = manifest.error().as<BrowserLatestMetadataErrors>();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->kind(), BrowserLatestMetadataErrors::Case::manifestNotTrusted);
    // Every reason shares code 106 and the same message prefix; only the reason after it tells the
    // cases apart.
    EXPECT_EQ(error->fullErrorCode(), 106);
    EXPECT_EQ(error->localizedDescription(),
              "LatestMetadataError: manifest not trusted: " + c.reason);
  }
}

}  // namespace
}  // namespace lumora
