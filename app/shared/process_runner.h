#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/error/error.h"

namespace lumora {

using OutputHandler = std::function<void(const std::string& chunk)>;
// Asked a few times a second while a tool runs; false ends the tool at once (SIGKILL).
using KeepRunning = std::function<bool()>;

// Why an interface: callers run outside tools (unzip, 7za, open) without knowing how processes
// start, and tests record the calls. The real one is SystemProcessRunner.
class ProcessRunner {
 public:
  virtual ~ProcessRunner() = default;
  // Blocks until the tool exits; fails with ProcessErrors.terminatedNon0 on a non-zero status.
  // Handlers get text chunks on reader threads.
  virtual Result<void> runProcess(const std::string& launchPath,
                                  const std::vector<std::string>& arguments,
                                  OutputHandler standardOutput = nullptr,
                                  OutputHandler standardError = nullptr,
                                  KeepRunning keepRunning = nullptr) = 0;
};

}  // namespace lumora
