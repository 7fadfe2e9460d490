/*
 * Checks that the three accepted forms give one moment and that two-digit years pivot at 70. It
 * also checks that near-misses of each form are no date: a wrong or missing zone, an unpadded day,
 * a lower-case month, an impossible date or hour, an extra word, a sign, a two-digit asctime year,
 * and an abbreviated day in the RFC 850 layout.
 */
#include "platform/text/http_date.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(HttpDateTest, TheThreeFormsNameTheSameMoment) {
  const auto moment = std::chrono::system_clock::from_time_t(784111777);
  for (const char* text : {"Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT",
                           "Sun Nov  6 08:49:37 1994"}) {
    EXPECT_EQ(parseHttpDate(text), moment) << text;
  }
  EXPECT_EQ(parseHttpDate("Thu, 31 Dec 2026 23:59:59 GMT"),
            std::chrono::system_clock::from_time_t(1798761599));
  // Year 70 maps to 1970 and gives time_t 0, while year 27 maps to 2027, one second after the end
  // of 2026 checked above.
  EXPECT_EQ(parseHttpDate("Thursday, 01-Jan-70 00:00:00 GMT"),
            std::chrono::system_clock::from_time_t(0));
  EXPECT_EQ(parseHttpDate("Friday, 01-Jan-27 00:00:00 GMT"),
            std::chrono::system_clock::from_time_t(1798761600));
}

TEST(HttpDateTest, AnythingElseIsNoDate) {
  for (const char* text : {"", "120", "Sun, 06 Nov 1994 08:49:37", "Sun, 06 Nov 1994 08:49:37 UTC",
                           "Sun, 6 Nov 1994 08:49:37 GMT", "Sun, 06 nov 1994 08:49:37 GMT",
                           "Son, 06 Nov 1994 08:49:37 GMT", "Sun, 31 Feb 1994 08:49:37 GMT",
                           "Sun, 06 Nov 1994 24:00:00 GMT", "Sun, 06 Nov 1994 8:49:37 GMT",
                           "Sun, 06 Nov 1994 08:49:37 GMT extra", "Sun, +6 Nov 1994 08:49:37 GMT",
                           "Sun, 06 Nov 1994 08:49:3x GMT", "Sun, 06 Nov 1994 -1:49:37 GMT",
                           "Sun Nov  6 08:49:37 94", "Sun, 06-Nov-94 08:49:37 GMT"}) {
    EXPECT_FALSE(parseHttpDate(text)) << text;
  }
}

}  // namespace
}  // namespace lumora
