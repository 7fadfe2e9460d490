#pragma once

#include <functional>
#include <optional>

#include "app/flow/processor_type.h"
#include "platform/machine/machine_name.h"

namespace lumora {

// The two operating-system queries the probes read; tests hand in raw machine texts.
struct MachineQueries {
  std::function<int(machine::MachineField&)> uname = machine::uname;
  std::function<int(char* buffer, size_t* size)> hwMachine = machine::sysctlHwMachine;
};

// Probe p1: the uname machine field, matched exactly ("x86_64", "arm64").
std::optional<ProcessorType> detectProcessorViaUname(const MachineQueries& queries);
// Probe p2: hw.machine, searched for "arm", then "intel".
std::optional<ProcessorType> detectProcessorViaHwMachine(const MachineQueries& queries);
// Runs both probes and reconciles them; never fails.
ProcessorType detectCurrentProcessor(const MachineQueries& queries);

// The real ProcessorDetector: asks this machine.
class SystemProcessorDetector final : public ProcessorDetector {
 public:
  explicit SystemProcessorDetector(MachineQueries queries) : queries_(std::move(queries)) {}
  ProcessorType detectCurrentProcessor() override;

 private:
  const MachineQueries queries_;
};

}  // namespace lumora
