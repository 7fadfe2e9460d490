#pragma once

#include <string>

#include "platform/error/error.h"

namespace lumora {

// The one AppleScript command this system understands:
//   tell application "System Events" to make login item at end with properties
//     {name: "…", path: "…", hidden:false}
// with AppleScript string literals (\" and \\ inside, also \n, \r, \t), the three properties
// in any order, blanks between the tokens as the writer likes.
struct LoginItemCommand {
  std::string name;
  std::string path;
};

// The command, or an error that says where the script stops making sense.
Result<LoginItemCommand> parseLoginItemCommand(const std::string& script);

}  // namespace lumora
