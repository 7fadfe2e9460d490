#pragma once

#include <string>

namespace lumora {

enum class ProcessorType { intel, appleArm, intelFallback };

// The case name, as the log shows it.
std::string toString(ProcessorType type);

// Why an interface: the manager's pipeline asks for the processor without probing the machine
// itself. The real one is SystemProcessorDetector.
class ProcessorDetector {
 public:
  virtual ~ProcessorDetector() = default;
  virtual ProcessorType detectCurrentProcessor() = 0;
};

}  // namespace lumora
