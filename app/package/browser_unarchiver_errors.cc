/*
 * Maps each BrowserUnarchiverErrors case to the fixed text that errorDescription returns.
 */
#include "app/package/browser_unarchiver_errors.h"

#include <string_view>

namespace lumora {
namespace {

std::string_view description(BrowserUnarchiverErrors::Case kind) {
  using C = BrowserUnarchiverErrors::Case;
  // Every case returns a literal, so the views handed back never dangle.
  switch (kind) {
    case C::noExpectedZIP:
      return "UnarchiveError: no expected .zip found";
    case C::zipDoesNotContainPackageDirectory:
      return "UnarchiveError: zip does not contain package directory";
    case C::packageDoesNotContain7zaExecutable:
      return "UnarchiveError: package does not contain 7za executable";
    case C::couldntMake7zaExecutable:
      return "UnarchiveError: couldn't make 7za executable";
    case C::packageDoesNotContainBrowser7z:
      return "UnarchiveError: package does not contain browser.7z";
    case C::couldntProduceBrowserApp:
      return "UnarchiveError: couldn't produce Lumora Browser.app";
  }
  // Reached only for a value outside the listed cases, and the description is then empty.
  return "";
}

}  // namespace

std::string BrowserUnarchiverErrors::errorDescription() const {
  // Copied into an owned string for callers that keep the text.
  return std::string(description(kind_));
}

}  // namespace lumora
