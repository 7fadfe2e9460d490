/*
 * Checks every BrowserUnarchiverErrors case against one row of a table holding a label, the error,
 * its code, its full code and its description. The code is the case's declaration position counted
 * from 1, and the full code adds the unarchiver base, so positions 1 to 6 give 301 to 306.
 */
#include "app/package/browser_unarchiver_errors.h"

#include <gtest/gtest.h>

#include "testing/error_code_table.h"

namespace lumora {
namespace {

using UE = BrowserUnarchiverErrors::Case;

TEST(BrowserUnarchiverErrorsTest, CodesAndDescriptionsFollowTheTable) {
  // Each row is checked independently, so a case inserted or reordered in the enum shifts every
  // later code and full code and fails every row from there on.
  expectCodesAndDescriptions({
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
  });
}

}  // namespace
}  // namespace lumora
