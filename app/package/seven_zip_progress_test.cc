/*
 * Runs sevenZipProgress over a table of 7za output chunks, each paired with the fraction it should
 * give or with none.
 */
#include "app/package/seven_zip_progress.h"

#include <gtest/gtest.h>

#include <string>

namespace lumora {
namespace {

TEST(SevenZipProgressTest, ReadsTheFirstPercentageOfChunksThatNameTheBrowser) {
  struct Case {
    std::string chunk;
    // nullopt means the chunk must be ignored, as for one naming another application or holding a
    // decimal point.
    std::optional<double> progress;
  } cases[] = {
      {"\b\b\b\b 42% 13 - Lumora Browser.app/Contents/Info.plist", 0.42},
      {"\b\b\b\b 42% 13 - Other.app/Contents/Info.plist", std::nullopt},
      {"\b\b\b\b 42 13 - Lumora Browser.app/Contents/Info.plist", std::nullopt},
      {" 150% 9 - Lumora Browser.app/Contents/MacOS", 1.0},
      {"100% 42 - Lumora Browser.app", 1.0},
      {"99999999999999999999999999999999999999999999% Lumora Browser.app", 1.0},
      // The tool's redraw: only the first percentage counts.
      {"  0%\b\b\b\b    \b\b\b\b  3% 4 - Lumora Browser.app/Contents/Resources/f1", 0.0},
      {"\r\n\t 7%\b\b - Lumora Browser.app", 0.07},
      {"\u00A0\u2003 42% - Lumora Browser.app", 0.42},
      {" 4x% - Lumora Browser.app", std::nullopt},
      {" 4.2% - Lumora Browser.app", std::nullopt},
      {" -5% - Lumora Browser.app", std::nullopt},
      {"\b\b % - Lumora Browser.app", std::nullopt},
      {"Lumora Browser.app 42%", std::nullopt},
      {"Everything is Ok", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    auto progress = sevenZipProgress(c.chunk);
    // ASSERT rather than EXPECT, so *progress below is read only when both sides have a value.
    ASSERT_EQ(progress.has_value(), c.progress.has_value()) << c.chunk;
    if (progress) {
      // A tolerance, not equality: 42 is divided by 100 in float and then widened to double, which
      // is not exactly 0.42.
      EXPECT_NEAR(*progress, *c.progress, 1e-6) << c.chunk;
    }
  }
}

}  // namespace
}  // namespace lumora
