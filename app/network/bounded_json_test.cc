#include "app/network/bounded_json.h"

#include <gtest/gtest.h>

#include <string>

namespace lumora {
namespace {

TEST(BoundedJsonTest, CountsNestingOutsideStrings) {
  struct Case {
    std::string text;
    size_t depth;
  } cases[] = {
      {"", 0},
      {"42", 0},
      {"{}", 1},
      {R"({"a":[1,{"b":[]}]})", 4},
      {R"({"a":"[[[[{{{{"})", 1},
      {R"({"a":"\"[[["})", 1},
      {R"({"a":"\\"}, [[]])", 2},
      {"]]]][", 1},  // closing brackets never make the depth negative
      {"[[[", 3},    // unfinished documents count what they opened
  };
  for (const auto& c : cases) EXPECT_EQ(jsonNestingDepth(c.text, 100), c.depth) << c.text;
  // The scan stops one past the limit.
  EXPECT_EQ(jsonNestingDepth(std::string(1000000, '['), 64), 65u);
}

TEST(BoundedJsonTest, ParsesUpToTheLimitAndDiscardsDeeper) {
  auto nested = [](size_t levels) {
    return "{\"a\":" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
  };
  auto atLimit = parseBoundedJson(nested(kMaximumJsonDepth));
  ASSERT_FALSE(atLimit.is_discarded());
  EXPECT_TRUE(atLimit.is_object());
  EXPECT_TRUE(parseBoundedJson(nested(kMaximumJsonDepth + 1)).is_discarded());
  // Deep enough to overflow the stack when serialised, had it been parsed.
  EXPECT_TRUE(parseBoundedJson(nested(100000)).is_discarded());
  EXPECT_TRUE(parseBoundedJson("{\"a\":").is_discarded());
  EXPECT_EQ(parseBoundedJson(R"({"a":"[[["})")["a"], "[[[");
}

}  // namespace
}  // namespace lumora
