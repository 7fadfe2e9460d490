/*
 * Renders ProcessErrors as fixed text naming the launch path and exit code, and ships it under its
 * own domain with code 0 and that description included.
 */
#include "engine/process_errors.h"

#include <fmt/format.h>

namespace lumora {

std::string ProcessErrors::localizedDescription() const {
  return fmt::format(
      "The operation couldn’t be completed. (ProcessErrors.terminatedNon0(launchPath: {}, "
      "exitCode: {}))",
      launchPath_, exitCode_);
}

PortableError ProcessErrors::portable() const {
  return {"org.lumora.webinstaller.ProcessErrors", 0, localizedDescription()};
}

}  // namespace lumora
