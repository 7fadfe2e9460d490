#pragma once

#include <string>

namespace lumora {

enum class ProcessorType { INTEL, APPLE_ARM, INTEL_FALLBACK };

// The case name, as the log shows it.
std::string toString(ProcessorType type);

// Why an interface: the manager's pipeline asks for the processor without probing the machine
// itself. The real one is SystemProcessorDetection.
class ProcessorDetection {
 public:
  virtual ~ProcessorDetection() = default;
  virtual ProcessorType detectCurrentProcessor() = 0;
};

}  // namespace lumora
