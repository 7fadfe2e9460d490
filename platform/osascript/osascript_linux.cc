/*
 * Accepts exactly one "-e" script, parses it as the System Events login-item command and adds an
 * autostart entry for its name and path. Success is status 0 with empty standard error. Each
 * failure is status 1 with a message that starts with "osascript: ".
 */
#include "platform/osascript/osascript.h"

#include <fmt/format.h>

#include "platform/osascript/autostart_entry.h"
#include "platform/osascript/login_item_command.h"

namespace lumora {

OsascriptRun runOsascript(const std::vector<std::string>& arguments, const Locations& locations) {
  if (arguments.size() != 2 || arguments[0] != "-e") {
    return {1, "osascript: only a single -e script is supported here.\n"};
  }
  // A script that does not parse is reported as a syntax error and never reaches
  // addAutostartEntry. An entry that cannot be added is reported as an execution error.
  auto command = parseLoginItemCommand(arguments[1]);
  if (!command) {
    return {1,
            fmt::format("osascript: syntax error: {}\n", command.error().localizedDescription())};
  }
  auto added = addAutostartEntry(command->name, command->path, locations);
  if (!added) {
    return {1, fmt::format("osascript: execution error: System Events got an error: {}\n",
                           added.error().localizedDescription())};
  }
  return {0, ""};
}

}  // namespace lumora
