/*
 * Checks that failureFamily sorts errors from each part of the installer into the expected family,
 * and that failureExplanation gives each of them a non-empty key. The errors come from the
 * metadata fetch, the download, the unpacking, the unzip process, the privileged helper and the
 * bundle checks. Several cases put the telling error inside another: a URL error inside a download
 * error, or a POSIX or seal error carried as a portable error by an install error. So the family
 * must be found through the causes, not only from the outer type.
 */
#include "app/flow/failure_explanation.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "app/network/browser_download_errors.h"
#include "app/network/browser_latest_metadata_errors.h"
#include "app/package/browser_unarchiver_errors.h"
#include "engine/browser_bundle_errors.h"
#include "engine/browser_install_errors.h"
#include "engine/process_errors.h"
#include "platform/url_session/url_error.h"

namespace lumora {
namespace {

// One sentence per family, whatever the error's own type and however deep the telling cause
// lies (an error of the helper arrives wrapped in the install error that carries it).
TEST(FailureExplanationTest, EachFamilyOfErrorsHasItsSentence) {
  using F = FailureFamily;
  // One offline URL error is the cause of both connection cases, so the family has to be read
  // through the metadata and download wrappers.
  const Error offline =
      PlatformError(error_domain::kUrl, -1009, "The Internet connection appears to be offline.");
  // Each case holds a name for the trace, the error to classify and the family it must fall in.
  // The two unzip cases differ only in exit status, 50 against 9, so only the first may read as a
  // full disk.
  const struct {
    const char* name;
    Error error;
    F family;
  } cases[] = {
      {"the server cannot be reached", BrowserLatestMetadataErrors::cantGetMetadata(offline),
       F::noConnection},
      {"a download that failed", BrowserDownloadErrors::downloadFailed(offline), F::noConnection},
      {"a digest that differs", BrowserDownloadErrors::md5Mismatch(), F::damagedDownload},
      {"a package that cannot be unpacked",
       BrowserUnarchiverErrors(BrowserUnarchiverErrors::Case::couldntProduceBrowserApp),
       F::damagedDownload},
      {"a full disk under the download",
       BrowserDownloadErrors::downloadFailed(posixError(ENOSPC, "Couldn't write")), F::diskFull},
      {"a download that could not write what it received",
       BrowserDownloadErrors::downloadFailed(PlatformError(
           error_domain::kUrl, static_cast<int64_t>(UrlErrorCode::cannotWriteToFile), "")),
       F::diskFull},
      {"unzip on a full disk", ProcessErrors::terminatedNon0("/usr/bin/unzip", 50), F::diskFull},
      {"unzip otherwise", ProcessErrors::terminatedNon0("/usr/bin/unzip", 9), F::other},
      {"a full disk in the helper",
       BrowserInstallErrors::causedBy(BrowserInstallErrors::Case::wrongError,
                                      PortableError{error_domain::kPosix, ENOSPC, "No space"}),
       F::diskFull},
      {"the authorization refused",
       BrowserInstallErrors(BrowserInstallErrors::Case::authorizationNotGiven),
       F::authorizationRefused},
      {"an answer not signed", BrowserLatestMetadataErrors::manifestNotTrusted("no manifest"),
       F::notTheVendors},
      {"a broken seal", BrowserBundleErrors::sealBroken(Url::fileURL("/a.app", true), "no seal"),
       F::notTheVendors},
      {"a broken seal, found by the helper",
       BrowserInstallErrors::causedBy(
           BrowserInstallErrors::Case::wrongError,
           Error(BrowserBundleErrors::sealBroken(Url::fileURL("/a.app", true), "no seal"))
               .portable()),
       F::notTheVendors},
      {"anything else", PlatformError(error_domain::kCocoa, 4, "gone"), F::other},
  };
  // SCOPED_TRACE adds the case name to any failure inside this iteration, so a mismatch says which
  // error was misread.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(failureFamily(c.error), c.family);
    // A key must exist for every family, other included; its text is not compared.
    EXPECT_FALSE(failureExplanation(c.error).key.empty());
  }
  // cases[0] is noConnection and cases[2] is damagedDownload, so their sentences must differ; only
  // these two families are compared with each other.
  EXPECT_NE(failureExplanation(cases[0].error), failureExplanation(cases[2].error));
}

}  // namespace
}  // namespace lumora
