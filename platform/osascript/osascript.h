#pragma once

#include <string>
#include <vector>

#include "platform/environment/locations.h"

namespace lumora {

struct OsascriptRun {
  int status = 0;
  std::string standardError;
};

// Plays /usr/bin/osascript for the arguments "-e" <script>, the only form this system uses:
// the System Events login-item command (login_item_command.h) becomes an autostart entry
// (autostart_entry.h). Anything else fails with status 1 and a message, as the tool does for a
// script it cannot run.
OsascriptRun runOsascript(const std::vector<std::string>& arguments, const Locations& locations);

}  // namespace lumora
