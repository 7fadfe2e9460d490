#include "tools/console_installer/failure_reason.h"

#include <fmt/format.h>

#include "engine/browser_error.h"

namespace lumora::console {

std::string failureReason(const Error& error) {
  std::string text = fmt::format("Reason: {}\n", error.localizedDescription());
  if (auto cause = causeOf(error))
    text += fmt::format("  Cause: {}\n", cause->localizedDescription());
  return text;
}

}  // namespace lumora::console
