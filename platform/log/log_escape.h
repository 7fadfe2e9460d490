#pragma once

#include <string>
#include <string_view>

namespace lumora {

// The text with every control character written out: "\n", "\r", "\t" as such, the rest of
// C0, DEL and the C1 controls (U+0080–U+009F) as "\x1b" or "\u009b". Log messages carry values
// from outside (a server's version text, a file name from a package); a line break or a
// terminal escape in one must not forge a log line or drive the terminal that shows the log.
std::string escapedForLog(std::string_view text);

}  // namespace lumora
