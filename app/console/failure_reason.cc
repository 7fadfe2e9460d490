#include "app/console/failure_reason.h"

#include <fmt/format.h>

#include "engine/browser_error.h"
#include "platform/log/log_escape.h"

namespace lumora::console {

std::string failureReason(const Error& error, const Localizer& texts) {
  // Descriptions carry what a server or another user chose (a Retry-After, a header, a file
  // name): escaped, so that none of it drives the terminal. They stay English, as the log and
  // analytics have them; the headings are the user's.
  std::string text = texts.text("Reason: %1", {escapedForLog(error.localizedDescription())}) + "\n";
  if (auto cause = causeOf(error))
    text += "  " + texts.text("Cause: %1", {escapedForLog(cause->localizedDescription())}) + "\n";
  return text;
}

}  // namespace lumora::console
