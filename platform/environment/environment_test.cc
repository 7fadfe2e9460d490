/*
 * Checks that only the exact text "true" counts as a flag, against other cases, surrounding
 * whitespace, other truthy text, empty text and an unset value.
 */
#include <gtest/gtest.h>

#include "platform/environment/environment.h"

namespace lumora {
namespace {

TEST(EnvironmentTest, OnlyTheExactTextTrueIsAFlag) {
  struct Case {
    const char* value;
    bool expected;
  } cases[] = {{"true", true},   {"TRUE", false},   {"True", false}, {"1", false},
               {" true", false}, {"true\n", false}, {"", false},     {nullptr, false}};
  for (const auto& c : cases) {
    // A null value prints as (unset), because streaming a null char pointer is undefined.
    EXPECT_EQ(environment::isFlagText(c.value), c.expected) << (c.value ? c.value : "(unset)");
  }
}

}  // namespace
}  // namespace lumora
