/*
 * Tests the engine's error types against fixed per-case codes, full codes and descriptions, and
 * the install errors' crossing to a portable domain, code and description triple and back. One
 * shared table drives the code checks; separate tests cover which install codes decode to
 * themselves, which fall back to cantDeserialize, which domains are refused, how other error types
 * cross, and what process and bare platform errors describe.
 */
#include <gtest/gtest.h>

#include "engine/browser_bundle_errors.h"
#include "engine/browser_install_errors.h"
#include "engine/install_error_coding.h"
#include "engine/process_errors.h"
#include "testing/error_code_table.h"

namespace lumora {
namespace {

using IE = BrowserInstallErrors::Case;

Url fileUrl(const char* path) {
  return Url::fileURL(path);
}

// Each row is a label, an error, its errorCode, its full code and its description. Wrapped rows
// show authorizedScriptFailed adding 1000 to the inner code: an XPC interruption (70) gives 1070
// and, with base 400, 1470; a wrong bundle id (3) gives 1003 and 1403. A helper's cause changes
// neither code nor description, and the space in "A B.app" appears percent-encoded.
std::vector<ErrorCodeRow> codeTable() {
  return {
      {"script", BrowserInstallErrors::updateScriptNotFound(*Url::parse("file:///tmp/update.sh")),
       50, 450, "Update script not found at file:///tmp/update.sh"},
      {"wrapped",
       BrowserInstallErrors::authorizedScriptFailed(BrowserInstallErrors(IE::xpcInterrupted)), 1070,
       1470, "Authorized script failed error: XPC Interrupted"},
      {"wrapped bundle",
       BrowserInstallErrors::authorizedScriptFailed(BrowserBundleErrors::wrongBundleID("a", "b")),
       1003, 1403,
       "Authorized script failed error: BundleError: Wrong bundle ID. Got 'a', expected 'b'"},
      {"not started", BrowserInstallErrors(IE::notStarted), 10, 410, "Not Started"},
      {"wrong", BrowserInstallErrors(IE::wrongError), 20, 420, "Wrong Error"},
      {"wrong, from the helper",
       BrowserInstallErrors::causedBy(IE::wrongError,
                                      {"NSPOSIXErrorDomain", 28, "No space left on device"}),
       20, 420, "Wrong Error"},
      {"versions", BrowserInstallErrors(IE::noVersionsFound), 30, 430,
       "No Versions Found In Bundles"},
      {"other", BrowserInstallErrors(IE::updateScriptOther), 40, 440, "Update Script Other"},
      {"authorization", BrowserInstallErrors(IE::authorizationNotGiven), 60, 460,
       "No authorization given"},
      {"bless", BrowserInstallErrors(IE::blessError), 61, 461, "Bless error"},
      {"invalidated", BrowserInstallErrors(IE::xpcInvalidated), 80, 480, "XPC Invalidated"},
      {"interrupted", BrowserInstallErrors(IE::xpcInterrupted), 70, 470, "XPC Interrupted"},
      {"deserialize", BrowserInstallErrors(IE::cantDeserialize), 90, 490, "Cant Deserialize"},
      {"no bundle", BrowserBundleErrors::noBundle(fileUrl("/tmp/A B.app")), 1, 501,
       "BundleError: No bundle at file:///tmp/A%20B.app"},
      {"no id", BrowserBundleErrors::noBundleID(fileUrl("/tmp/a.app")), 2, 502,
       "BundleError: No bundle ID for bundle at file:///tmp/a.app"},
      {"wrong id", BrowserBundleErrors::wrongBundleID("Org.Other", "org.lumora.browser"), 3, 503,
       "BundleError: Wrong bundle ID. Got 'Org.Other', expected 'org.lumora.browser'"},
      {"no info", BrowserBundleErrors::noInfoDictionary(fileUrl("/tmp/a.app")), 4, 504,
       "BundleError: No info dictionary for bundle at file:///tmp/a.app"},
      {"no version",
       BrowserBundleErrors::noShortVersionStringInInfoDictionary(fileUrl("/tmp/a.app")), 5, 505,
       "BundleError: No short version string in info dictionary for bundle at file:///tmp/a.app"},
      {"seal broken",
       BrowserBundleErrors::sealBroken(fileUrl("/tmp/a.app"), "Contents/x: SHA-256 differs"), 6,
       506,
       "BundleError: Bundle does not match its seal at file:///tmp/a.app: Contents/x: SHA-256 "
       "differs"},
  };
}

// The engine's own two types; each service tests its types' rows beside them.
TEST(BrowserErrorsTest, CodesAndDescriptionsFollowTheTable) {
  expectCodesAndDescriptions(codeTable());
}

TEST(BrowserErrorsTest, PayloadFreeInstallCodesSurviveTheRoundTrip) {
  // Only payload-free cases are listed: their code alone rebuilds them, so encoding then decoding
  // must give an equal value.
  for (auto kind :
       {IE::notStarted, IE::wrongError, IE::noVersionsFound, IE::updateScriptOther,
        IE::authorizationNotGiven, IE::blessError, IE::xpcInterrupted, IE::xpcInvalidated}) {
    BrowserInstallErrors error(kind);
    PortableError portable = makeInstallNSError(error);
    EXPECT_EQ(portable.domain, "org.lumora.browserInstallErrors");
    EXPECT_EQ(portable.code, error.errorCode());
    // Install errors cross without a description; the decoded value supplies its own from the
    // code.
    EXPECT_EQ(portable.description, "");
    // The Error wrapper's portable() must give the same triple as makeInstallNSError.
    EXPECT_EQ(Error(error).portable(), portable);
    auto decoded = decodeInstallError(portable);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, error) << error.errorDescription();
  }
}

TEST(BrowserErrorsTest, CodesWithoutAPayloadFreeCaseDecodeToCantDeserialize) {
  // Covers payload-carrying codes (50, 1000, 1070), a full code (1470) in place of a per-case one,
  // numbers no case has (0, 11, -1), and 90, cantDeserialize's own code; each still decodes, as
  // cantDeserialize.
  for (int64_t code : {50, 90, 0, 11, 1000, 1070, 1470, -1}) {
    auto decoded = decodeInstallError({kBrowserInstallErrorsDomain, code, ""});
    ASSERT_TRUE(decoded) << code;
    EXPECT_EQ(decoded->kind(), IE::cantDeserialize) << code;
  }
}

TEST(BrowserErrorsTest, ForeignDomainsDecodeToNothing) {
  // The domain must match exactly: another letter case, a trailing space, an empty string or the
  // POSIX domain is refused.
  for (const char* domain : {error_domain::kPosix, "org.lumora.BrowserInstallErrors",
                             "org.lumora.browserInstallErrors ", ""}) {
    EXPECT_FALSE(decodeInstallError({domain, 80, ""})) << domain;
  }
  // A bundle error crosses under its own domain, so the install decoder refuses it.
  EXPECT_FALSE(decodeInstallError(Error(BrowserBundleErrors::noBundle(fileUrl("/x"))).portable()));
}

TEST(BrowserErrorsTest, OtherErrorsCrossWithTheirOwnDomainCodeAndDescription) {
  // Other BrowserErrors cross with the per-case code (2, not the full 502) and the full
  // description.
  PortableError bundle = Error(BrowserBundleErrors::noBundleID(fileUrl("/a.app"))).portable();
  EXPECT_EQ(bundle.domain, "org.lumora.webinstaller.BrowserBundleErrors");
  EXPECT_EQ(bundle.code, 2);
  EXPECT_EQ(bundle.description, "BundleError: No bundle ID for bundle at file:///a.app");

  PortableError posix = posixError(13).portable();
  EXPECT_EQ(posix.domain, "NSPOSIXErrorDomain");
  EXPECT_EQ(posix.code, 13);
  EXPECT_EQ(posix.description, "Permission denied");

  PortableError process = Error(ProcessErrors::terminatedNon0("/usr/bin/unzip", 9)).portable();
  // Only that process errors avoid the install domain is pinned, not their domain itself.
  EXPECT_NE(process.domain, kBrowserInstallErrorsDomain);
}

TEST(BrowserErrorsTest, ProcessErrorsAreNoBrowserErrorAndSayWhatEnded) {
  // ProcessErrors is an Error but not a BrowserError, so it has no error code base and causeOf
  // gives it no cause.
  Error error = ProcessErrors::terminatedNon0("/usr/bin/unzip", 2);
  EXPECT_EQ(error.as<BrowserError>(), nullptr);
  ASSERT_NE(error.as<ProcessErrors>(), nullptr);
  EXPECT_EQ(error.as<ProcessErrors>()->exitCode(), 2);
  EXPECT_NE(error.localizedDescription().find("/usr/bin/unzip"), std::string::npos);
}

TEST(BrowserErrorsTest, BarePlatformErrorReadsLikeThePlatformsGenericText) {
  // With an empty description, a PlatformError reads as generic text naming its domain and code.
  EXPECT_EQ(Error(PlatformError("org.lumora.browserInstallErrors", 80, "")).localizedDescription(),
            "The operation couldn’t be completed. (org.lumora.browserInstallErrors error 80.)");
}

}  // namespace
}  // namespace lumora
