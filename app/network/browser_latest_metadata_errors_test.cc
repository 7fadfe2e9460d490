/*
 * Checks, through a shared table helper, the case code, the full code and the description of each
 * error factory; every full code expected here is the case code plus 100.
 */
#include "app/network/browser_latest_metadata_errors.h"

#include <gtest/gtest.h>

#include "testing/error_code_table.h"

namespace lumora {
namespace {

TEST(BrowserLatestMetadataErrorsTest, CodesAndDescriptionsFollowTheTable) {
  // The status rows sit on both sides of each range edge, 399/400, 499/500 and 599/600, plus 200
  // and -1, so a shifted bound or a dropped range fails here; the decode row shows the inner
  // error's description appended after the prefix's trailing space.
  expectCodesAndDescriptions({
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
  });
}

}  // namespace
}  // namespace lumora
