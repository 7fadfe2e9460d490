#pragma once

#include <string_view>

namespace lumora {

// The process environment as the installer reads it. Folders are resolved once by a program's
// main (locations.h).
namespace environment {

// A flag is on only when the variable exists and its value is exactly "true".
bool isFlagText(const char* value);

}  // namespace environment

}  // namespace lumora
