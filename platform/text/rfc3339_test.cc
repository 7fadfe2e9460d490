/*
 * Checks the epoch's text and one parse, and that a missing Z, a space for T, month 13, a numeric
 * offset and empty text are all refused.
 */
#include "platform/text/rfc3339.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(Rfc3339Test, TimesAreWholeSecondsInUtc) {
  EXPECT_EQ(rfc3339(std::chrono::system_clock::from_time_t(0)), "1970-01-01T00:00:00Z");
  EXPECT_EQ(parseRfc3339("2026-12-31T23:59:59Z"),
            std::chrono::system_clock::from_time_t(1798761599));
  for (const char* text : {"2026-12-31T23:59:59", "2026-12-31 23:59:59Z", "2026-13-01T00:00:00Z",
                           "2026-12-31T23:59:59+01:00", ""}) {
    EXPECT_FALSE(parseRfc3339(text)) << text;
  }
}

}  // namespace
}  // namespace lumora
