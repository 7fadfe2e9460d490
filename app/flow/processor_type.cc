/*
 * Gives each processor type the upper-case name the log shows.
 */
#include "app/flow/processor_type.h"

namespace lumora {

std::string toString(ProcessorType type) {
  switch (type) {
    case ProcessorType::intel:
      return "INTEL";
    case ProcessorType::appleArm:
      return "APPLE_ARM";
    case ProcessorType::intelFallback:
      return "INTEL_FALLBACK";
  }
  // Reached only for a value outside the three enumerators; the switch returns for each of them.
  return "";
}

}  // namespace lumora
