#include "app/flow/processor_type.h"

namespace lumora {

std::string toString(ProcessorType type) {
  switch (type) {
    case ProcessorType::INTEL:
      return "INTEL";
    case ProcessorType::APPLE_ARM:
      return "APPLE_ARM";
    case ProcessorType::INTEL_FALLBACK:
      return "INTEL_FALLBACK";
  }
  return "";
}

}  // namespace lumora
