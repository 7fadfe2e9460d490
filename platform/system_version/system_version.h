#pragma once

#include <compare>

namespace lumora {

// A version of the operating system as the installer's gates compare it (major.minor.patch).
struct OperatingSystemVersion {
  int major = 0;
  int minor = 0;
  int patch = 0;

  auto operator<=>(const OperatingSystemVersion&) const = default;
};

// The macOS-equivalent version of the running system. This system offers what the newest road
// needs (a default browser set without confirmation, paths compared as written), so it answers
// a version past every gate. Code that gates on it takes the version as a value, so tests can
// take each road.
OperatingSystemVersion currentSystemVersion();

}  // namespace lumora
