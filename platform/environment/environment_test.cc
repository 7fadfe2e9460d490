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
    EXPECT_EQ(environment::isFlagText(c.value), c.expected) << (c.value ? c.value : "(unset)");
  }
}

TEST(EnvironmentTest, SystemPathsResolveUnderTheRoot) {
  auto previous = system_root::get();
  system_root::set("/tmp/scratch-root");
  EXPECT_EQ(system_root::resolve("/Applications/Lumora Browser.app"),
            std::filesystem::path("/tmp/scratch-root/Applications/Lumora Browser.app"));
  system_root::set("/");
  EXPECT_EQ(system_root::resolve("/Library/LaunchDaemons"),
            std::filesystem::path("/Library/LaunchDaemons"));
  system_root::set(previous);
}

}  // namespace
}  // namespace lumora
