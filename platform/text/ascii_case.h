#pragma once

#include <string_view>

namespace lumora {

// Whether the two texts are equal when ASCII letters are compared without regard to case (header
// names, hexadecimal digests); other bytes must be equal as they are.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace lumora
