#include <sys/utsname.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "platform/machine/machine_name.h"

namespace lumora::machine {
namespace {

// The kernel's machine name as the platform spells it: Linux says "aarch64" where the platform
// says "arm64" for the same processors; "x86_64" is the same on both.
std::optional<std::string> platformMachineName() {
  struct utsname names {};
  if (::uname(&names) != 0) return std::nullopt;
  std::string name(names.machine, strnlen(names.machine, sizeof(names.machine)));
  if (name == "aarch64") return "arm64";
  return name;
}

}  // namespace

int uname(MachineField& field) {
  auto name = platformMachineName();
  if (!name) return -1;
  field.fill('\0');
  std::copy_n(name->begin(), std::min(name->size(), field.size() - 1), field.begin());
  return 0;
}

// Linux has no sysctl "hw.machine". On the platform it holds the processor architecture
// ("x86_64", "arm64"), which the kernel's machine name gives here. /proc/cpuinfo's model name
// ("Intel(R) Core(TM) …") would not do: it names the product, not the architecture.
int sysctlHwMachine(char* buffer, size_t* size) {
  std::string name = platformMachineName().value_or("");
  size_t needed = name.size() + 1;
  if (buffer == nullptr) {
    *size = needed;
    return 0;
  }
  if (*size < needed) {
    errno = ENOMEM;
    return -1;
  }
  std::memcpy(buffer, name.c_str(), needed);
  *size = needed;
  return 0;
}

}  // namespace lumora::machine
