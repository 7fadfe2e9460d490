/*
 * Compares both machine-name functions with the kernel's own uname, with "aarch64" spelled
 * "arm64". It also checks how they report the size, the NUL padding and a buffer that is too
 * small.
 */
#include "platform/machine/machine_name.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <cstring>
#include <string>

namespace lumora::machine {
namespace {

TEST(MachineNameTest, ReportsTheKernelsMachineInThePlatformsSpelling) {
  struct utsname names {};
  ASSERT_EQ(::uname(&names), 0);
  std::string kernel = names.machine;
  std::string expected = kernel == "aarch64" ? "arm64" : kernel;

  MachineField field;
  // Filling the field with 'x' first shows that uname clears every byte after the name.
  field.fill('x');
  ASSERT_EQ(uname(field), 0);
  EXPECT_EQ(std::string(field.data()), expected);
  EXPECT_TRUE(std::all_of(field.begin() + static_cast<long>(expected.size()), field.end(),
                          [](char c) { return c == '\0'; }));

  size_t size = 0;
  // A null buffer only reports the size, NUL included.
  ASSERT_EQ(sysctlHwMachine(nullptr, &size), 0);
  EXPECT_EQ(size, expected.size() + 1);
  std::string buffer(size, 'x');
  ASSERT_EQ(sysctlHwMachine(buffer.data(), &size), 0);
  EXPECT_EQ(buffer, expected + '\0');

  // One byte short of the NUL-terminated size must fail.
  size_t tooSmall = expected.size();
  EXPECT_EQ(sysctlHwMachine(buffer.data(), &tooSmall), -1);
}

}  // namespace
}  // namespace lumora::machine
