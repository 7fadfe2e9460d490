#include "tools/console_installer/failure_reason.h"

#include <fmt/format.h>

#include "engine/browser_error.h"
#include "platform/log/log_escape.h"

namespace lumora::console {

std::string failureReason(const Error& error) {
  // Descriptions carry what a server or another user chose (a Retry-After, a header, a file
  // name): escaped, so that none of it drives the terminal.
  std::string text = fmt::format("Reason: {}\n", escapedForLog(error.localizedDescription()));
  if (auto cause = causeOf(error))
    text += fmt::format("  Cause: {}\n", escapedForLog(cause->localizedDescription()));
  return text;
}

}  // namespace lumora::console
