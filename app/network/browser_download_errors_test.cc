/*
 * Checks each case's code, full code and description against a table. Also checks that an error
 * wrapped by downloadFailed comes back with its own type and code.
 */
#include "app/network/browser_download_errors.h"

#include <gtest/gtest.h>

#include "engine/browser_install_errors.h"
#include "testing/error_code_table.h"

namespace lumora {
namespace {

TEST(BrowserDownloadErrorsTest, CodesAndDescriptionsFollowTheTable) {
  const Error notFound = PlatformError(error_domain::kPosix, 2, "No such file or directory");
  // In every row the full code is 200 more than the case code, e.g. 2 becomes 202. Only the first
  // two rows wrap an error, so only their descriptions end with its text.
  expectCodesAndDescriptions({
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
  });
}

TEST(BrowserDownloadErrorsTest, NestedErrorsKeepTheirValue) {
  Error inner =
      PlatformError(error_domain::kUrl, -1009, "The Internet connection appears to be offline.");
  // The downloader hands its errors on as a plain Error, so this stores the download error the
  // same way.
  Error outer = BrowserDownloadErrors::downloadFailed(inner);
  const auto* download = outer.as<BrowserDownloadErrors>();
  ASSERT_NE(download, nullptr);
  ASSERT_TRUE(download->error());
  const auto* platform = download->error()->as<PlatformError>();
  ASSERT_NE(platform, nullptr);
  EXPECT_EQ(platform->code(), -1009);
  // as<> of an unrelated error type gives null, so a caller can tell download errors from install
  // errors.
  EXPECT_EQ(outer.as<BrowserInstallErrors>(), nullptr);
}

}  // namespace
}  // namespace lumora
