#include "platform/text/unicode_text.h"

#include <gtest/gtest.h>

#include <string>

namespace lumora {
namespace {

TEST(UnicodeTextTest, RecognisesWellFormedUtf8) {
  struct Case {
    std::string text;
    bool valid;
  } cases[] = {
      {"", true},
      {"http://127.0.0.1/match", true},
      {"caf\xC3\xA9 \xE2\x80\xA8 \xF0\x9F\x98\x80", true},
      {"\xC3", false},              // cut short
      {"\xC0\xAF", false},          // overlong "/"
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // above U+10FFFF
      {"\xFF\xFE", false},          // a byte order mark of UTF-16
      {"abc\x80", false},           // a stray continuation byte
  };
  for (const auto& c : cases) EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.text;
}

TEST(UnicodeTextTest, TrimsUnicodeWhiteSpaceAndLineBreaksAtBothEnds) {
  struct Case {
    std::string text;
    std::string expected;
  } cases[] = {
      {"  http://x/match\n", "http://x/match"},
      {"\xC2\xA0\xE2\x80\x83http://x/match\xE2\x80\xA8\xE3\x80\x80", "http://x/match"},
      {"a b\xC2\xA0"
       "c",
       "a b\xC2\xA0"
       "c"},  // inner blanks stay
      {" \t\r\n\xC2\x85", ""},
      {"x\xC3", "x\xC3"},  // a broken last sequence is not white space
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(trimmed(c.text), c.expected) << c.text;
}

TEST(UnicodeTextTest, TrimsWhatThePredicateAccepts) {
  auto backspaceToo = [](char32_t c) { return c == 0x08 || isWhitespaceOrNewline(c); };
  EXPECT_EQ(trimmed("\b\b 42", backspaceToo), "42");
  EXPECT_EQ(trimmed("\b\b 42"), "\b\b 42");
}

}  // namespace
}  // namespace lumora
