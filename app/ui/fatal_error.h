#pragma once

#include <string_view>

namespace lumora::ui {

// Stops the process for a resource the screens cannot work without (a named colour, an image,
// an outlet): the message goes to standard error and to the log, then the process aborts.
[[noreturn]] void fatalError(std::string_view message);

}  // namespace lumora::ui
