#pragma once

#include <array>
#include <cstddef>

namespace lumora::machine {

// The `machine` field of the platform's utsname record: 256 bytes, the name followed by NULs.
using MachineField = std::array<char, 256>;

// uname(3), reduced to the machine field: fills `field` and returns 0, or -1 on failure.
int uname(MachineField& field);

// sysctlbyname("hw.machine", buffer, size, nullptr, 0): with a null buffer it stores the value's
// size (NUL included) in `size`; otherwise it fills at most `*size` bytes. 0 on success, -1 when
// the buffer is too small.
int sysctlHwMachine(char* buffer, size_t* size);

}  // namespace lumora::machine
