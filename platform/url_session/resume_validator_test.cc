/*
 * Runs table cases through resumeValidator and continuesFrom. The validator cases differ only in
 * headers; the range cases differ in status and Content-Range and are always checked against a
 * kept length of 1000.
 */
#include "platform/url_session/resume_validator.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(ResumeValidatorTest, AStrongTagElseTheDateAndNothingForAnEncodedBody) {
  struct Case {
    HttpHeaders headers;
    std::optional<std::string> validator;
  } cases[] = {
      {{{"ETag", "\"abc\""}, {"Last-Modified", "Sun, 13 Dec 2026 10:00:00 GMT"}}, "\"abc\""},
      {{{"etag", "W/\"abc\""}, {"Last-Modified", "Sun, 13 Dec 2026 10:00:00 GMT"}},
       "Sun, 13 Dec 2026 10:00:00 GMT"},
      {{{"ETag", "W/\"abc\""}}, std::nullopt},
      {{{"ETag", "\"abc\""}, {"Content-Encoding", "gzip"}}, std::nullopt},
      {{{"ETag", "\"abc\""}, {"Content-Encoding", "identity"}}, "\"abc\""},
      {{}, std::nullopt},
      // A control character would go back in If-Range as it came: no validator (the download
      // then starts over).
      {{{"ETag", "\"abc\rX-Injected: 1\""}}, std::nullopt},
      {{{"ETag", "\"a\x1b[2Jb\""}, {"Last-Modified", "Sun, 13 Dec 2026\n10:00:00 GMT"}},
       std::nullopt},
      {{{"ETag", "\"a\rb\""}, {"Last-Modified", "Sun, 13 Dec 2026 10:00:00 GMT"}}, std::nullopt},
  };
  // The lowercase "etag" case relies on headerValue ignoring case. The last control-character case
  // shows that a bad strong tag gives none even with a clean Last-Modified beside it.
  for (const auto& c : cases) {
    EXPECT_EQ(resumeValidator(HttpResponse{.statusCode = 200, .headers = c.headers}), c.validator)
        << ::testing::PrintToString(c.headers);
  }
}

TEST(ResumeValidatorTest, OnlyA206FromTheKeptLengthContinuesTheFile) {
  struct Case {
    int status;
    const char* contentRange;
    bool continues;
  } cases[] = {
      {206, "bytes 1000-1999/2000", true},  {206, "bytes 1000-*/*", true},
      {206, "bytes 0-1999/2000", false},    {206, "bytes 999-1999/2000", false},
      {200, "bytes 1000-1999/2000", false}, {206, nullptr, false},
      {206, "bytes 1000", false},           {206, "items 1000-1999/2000", false},
  };
  // With offset 1000, only a range whose first byte is exactly 1000 continues. Ranges from 0 and
  // 999 start over, as do a 200, a missing header, a range with no '-', and a unit other than
  // bytes.
  for (const auto& c : cases) {
    HttpResponse response{.statusCode = c.status};
    if (c.contentRange) response.headers = {{"Content-Range", c.contentRange}};
    EXPECT_EQ(continuesFrom(response, 1000), c.continues)
        << c.status << " " << (c.contentRange ? c.contentRange : "(none)");
  }
}

}  // namespace
}  // namespace lumora
