/*
 * Checks the browser error types against fixed expectations. A table pins each error's own code,
 * its full code (the type's base plus that code) and its description. Separate tests cover how
 * install errors cross to another process as (domain, code, "") and decode back, and which
 * portable forms decode to nothing or to cantDeserialize. Further tests cover how wrapped, process
 * and bare platform errors behave. The tests share no state; each builds its errors fresh.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/browser_errors.h"
#include "engine/install_error_coding.h"
#include "engine/process_errors.h"

namespace lumora {
namespace {

using IE = BrowserInstallErrors::Case;
using UE = BrowserUnarchiverErrors::Case;

// Lets table rows build file URLs from plain C strings; the "no bundle" row shows that a space in
// the path comes out as %20 in the description.
Url fileUrl(const char* path) {
  return Url::fileURL(path);
}

// One expectation row; `name` is streamed into every failing assertion, so the failing row can be
// found in the output.
struct CodeCase {
  const char* name;
  Error error;
  int64_t errorCode;
  int64_t fullCode;
  std::string description;
};

// Rows are grouped by type, and the full codes show each type's base: 100 for latest-metadata, 200
// download, 300 unarchive, 400 install and 500 bundle errors, so cantGetMetadata's code 5 becomes
// 105. The noResponseData rows trace how a status maps to a code: 400 and 499 give 2, 500 and 599
// give 3, while 399, 600, 200 and -1 all give 4.
std::vector<CodeCase> codeTable() {
  // One POSIX error (code 2) reused by both download rows that carry an underlying error; its text
  // is appended after theirs.
  auto notFound = PlatformError(error_domain::kPosix, 2, "No such file or directory");
  // In the two wrapped rows the install code is 1000 plus the wrapped error's own code, not its
  // full code: XPC Interrupted's 70 gives 1070 and full code 1470, a bundle error's 3 gives 1003
  // and 1403. The row built by causedBy reports the same code and text as the plain wrongError
  // row, since the helper's cause changes neither.
  return {
      {"decode",
       BrowserLatestMetadataErrors::cantDecodeResponse(PlatformError("JSON", 1, "bad json")), 1,
       101, "LatestMetadataError: cant decode response bad json"},
      {"status 399", BrowserLatestMetadataErrors::noResponseData(399), 4, 104,
       "LatestMetadataError: no response data, got status code: 399"},
      {"status 400", BrowserLatestMetadataErrors::noResponseData(400), 2, 102,
       "LatestMetadataError: no response data, got status code: 400"},
      {"status 499", BrowserLatestMetadataErrors::noResponseData(499), 2, 102,
       "LatestMetadataError: no response data, got status code: 499"},
      {"status 500", BrowserLatestMetadataErrors::noResponseData(500), 3, 103,
       "LatestMetadataError: no response data, got status code: 500"},
      {"status 599", BrowserLatestMetadataErrors::noResponseData(599), 3, 103,
       "LatestMetadataError: no response data, got status code: 599"},
      {"status 600", BrowserLatestMetadataErrors::noResponseData(600), 4, 104,
       "LatestMetadataError: no response data, got status code: 600"},
      {"status 200", BrowserLatestMetadataErrors::noResponseData(200), 4, 104,
       "LatestMetadataError: no response data, got status code: 200"},
      {"status -1", BrowserLatestMetadataErrors::noResponseData(-1), 4, 104,
       "LatestMetadataError: no response data, got status code: -1"},
      {"metadata", BrowserLatestMetadataErrors::cantGetMetadata(), 5, 105,
       "LatestMetadataError: cant get metadata"},
      {"download failed", BrowserDownloadErrors::downloadFailed(notFound), 2, 202,
       "DownloadError: download failed No such file or directory"},
      {"moving failed", BrowserDownloadErrors::movingFileFailed(notFound), 3, 203,
       "DownloadError: moving file failed No such file or directory"},
      {"bad location", BrowserDownloadErrors::badLocationURI(), 1, 201,
       "DownloadError: Bad Location URI"},
      {"md5", BrowserDownloadErrors::cantCalculateMD5(), 4, 204,
       "DownloadError: can't calculate MD5"},
      {"generic", BrowserDownloadErrors::genericError(), 5, 205, "DownloadError: generic error"},
      {"md5 mismatch", BrowserDownloadErrors::md5Mismatch(), 6, 206,
       "DownloadError: MD5 does not match"},
      {"no zip", BrowserUnarchiverErrors(UE::noExpectedZIP), 1, 301,
       "UnarchiveError: no expected .zip found"},
      {"no package", BrowserUnarchiverErrors(UE::zipDoesNotContainPackageDirectory), 2, 302,
       "UnarchiveError: zip does not contain package directory"},
      {"no 7za", BrowserUnarchiverErrors(UE::packageDoesNotContain7zaExecutable), 3, 303,
       "UnarchiveError: package does not contain 7za executable"},
      {"7za exec", BrowserUnarchiverErrors(UE::couldntMake7zaExecutable), 4, 304,
       "UnarchiveError: couldn't make 7za executable"},
      {"no 7z", BrowserUnarchiverErrors(UE::packageDoesNotContainBrowser7z), 5, 305,
       "UnarchiveError: package does not contain browser.7z"},
      {"no app", BrowserUnarchiverErrors(UE::couldntProduceBrowserApp), 6, 306,
       "UnarchiveError: couldn't produce Lumora Browser.app"},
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

// Every row must be reachable as a BrowserError; ASSERT ends the test at the first that is not,
// because the checks below would otherwise dereference null.
TEST(BrowserErrorsTest, CodesAndDescriptionsFollowTheTable) {
  for (const auto& c : codeTable()) {
    const auto* browserError = c.error.as<BrowserError>();
    ASSERT_NE(browserError, nullptr) << c.name;
    EXPECT_EQ(browserError->errorCode(), c.errorCode) << c.name;
    EXPECT_EQ(browserError->fullErrorCode(), c.fullCode) << c.name;
    EXPECT_EQ(c.error.localizedDescription(), c.description) << c.name;
  }
}

// Only cases without a payload are listed: for each, the portable form carries the install domain,
// the plain code and an empty description, the generic Error::portable gives the same value, and
// decoding yields an equal error.
TEST(BrowserErrorsTest, PayloadFreeInstallCodesSurviveTheRoundTrip) {
  for (auto kind :
       {IE::notStarted, IE::wrongError, IE::noVersionsFound, IE::updateScriptOther,
        IE::authorizationNotGiven, IE::blessError, IE::xpcInterrupted, IE::xpcInvalidated}) {
    BrowserInstallErrors error(kind);
    PortableError portable = makeInstallNSError(error);
    EXPECT_EQ(portable.domain, "org.lumora.browserInstallErrors");
    EXPECT_EQ(portable.code, error.errorCode());
    EXPECT_EQ(portable.description, "");
    EXPECT_EQ(Error(error).portable(), portable);
    auto decoded = decodeInstallError(portable);
    ASSERT_TRUE(decoded);
    // Streaming the description names the failing case in the output.
    EXPECT_EQ(*decoded, error) << error.errorDescription();
  }
}

// Codes of payload cases (50, 1070), a full code instead of a code (1470), cantDeserialize's own
// 90 and codes no case has (0, 11, 1000, -1) all decode to cantDeserialize instead of to nothing,
// as long as the domain matches.
TEST(BrowserErrorsTest, CodesWithoutAPayloadFreeCaseDecodeToCantDeserialize) {
  for (int64_t code : {50, 90, 0, 11, 1000, 1070, 1470, -1}) {
    auto decoded = decodeInstallError({kBrowserInstallErrorsDomain, code, ""});
    ASSERT_TRUE(decoded) << code;
    EXPECT_EQ(decoded->kind(), IE::cantDeserialize) << code;
  }
}

// The domain must match exactly: different letter case, a trailing space, the empty string or
// another error type's domain all give an empty result, whatever the code.
TEST(BrowserErrorsTest, ForeignDomainsDecodeToNothing) {
  for (const char* domain : {error_domain::kPosix, "org.lumora.BrowserInstallErrors",
                             "org.lumora.browserInstallErrors ", ""}) {
    EXPECT_FALSE(decodeInstallError({domain, 80, ""})) << domain;
  }
  EXPECT_FALSE(decodeInstallError(Error(BrowserBundleErrors::noBundle(fileUrl("/x"))).portable()));
}

// Errors other than install errors keep their own domain, their code without the type's base (2,
// not 502) and their full description when made portable.
TEST(BrowserErrorsTest, OtherErrorsCrossWithTheirOwnDomainCodeAndDescription) {
  PortableError bundle = Error(BrowserBundleErrors::noBundleID(fileUrl("/a.app"))).portable();
  EXPECT_EQ(bundle.domain, "org.lumora.webinstaller.BrowserBundleErrors");
  EXPECT_EQ(bundle.code, 2);
  EXPECT_EQ(bundle.description, "BundleError: No bundle ID for bundle at file:///a.app");

  PortableError posix = posixError(13).portable();
  EXPECT_EQ(posix.domain, "NSPOSIXErrorDomain");
  EXPECT_EQ(posix.code, 13);
  EXPECT_EQ(posix.description, "Permission denied");

  PortableError process = Error(ProcessErrors::terminatedNon0("/usr/bin/unzip", 9)).portable();
  // Only that the process error does not pose as an install error is checked here.
  EXPECT_NE(process.domain, kBrowserInstallErrorsDomain);
}

// Wrapping keeps the inner error's concrete type, so a caller can reach the platform error and its
// code through the download error; casting the outer error to an unrelated type gives null rather
// than a false match.
TEST(BrowserErrorsTest, NestedErrorsKeepTheirValue) {
  Error inner =
      PlatformError(error_domain::kUrl, -1009, "The Internet connection appears to be offline.");
  Error outer = BrowserDownloadErrors::downloadFailed(inner);
  const auto* download = outer.as<BrowserDownloadErrors>();
  ASSERT_NE(download, nullptr);
  ASSERT_TRUE(download->error());
  const auto* platform = download->error()->as<PlatformError>();
  ASSERT_NE(platform, nullptr);
  EXPECT_EQ(platform->code(), -1009);
  EXPECT_EQ(outer.as<BrowserInstallErrors>(), nullptr);
}

// Process errors stand outside the BrowserError family, so they have no browser code, yet their
// description still names the program that ended.
TEST(BrowserErrorsTest, ProcessErrorsAreNoBrowserErrorAndSayWhatEnded) {
  Error error = ProcessErrors::terminatedNon0("/usr/bin/unzip", 2);
  EXPECT_EQ(error.as<BrowserError>(), nullptr);
  ASSERT_NE(error.as<ProcessErrors>(), nullptr);
  EXPECT_EQ(error.as<ProcessErrors>()->exitCode(), 2);
  EXPECT_NE(error.localizedDescription().find("/usr/bin/unzip"), std::string::npos);
}

// With an empty description, a platform error falls back to generic text built from its domain and
// code; the expected text uses a typographic apostrophe, so the match is byte for byte.
TEST(BrowserErrorsTest, BarePlatformErrorReadsLikeThePlatformsGenericText) {
  EXPECT_EQ(Error(PlatformError("org.lumora.browserInstallErrors", 80, "")).localizedDescription(),
            "The operation couldn’t be completed. (org.lumora.browserInstallErrors error 80.)");
}

}  // namespace
}  // namespace lumora
