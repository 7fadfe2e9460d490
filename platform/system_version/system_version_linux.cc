/*
 * Answers a fixed version, 14.0.0, without querying the running system.
 */
#include "platform/system_version/system_version.h"

namespace lumora {

OperatingSystemVersion currentSystemVersion() {
  return {14, 0, 0};
}

}  // namespace lumora
