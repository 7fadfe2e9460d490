#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/error/error.h"

namespace lumora {

using OutputHandler = std::function<void(const std::string& chunk)>;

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
                                  OutputHandler standardError = nullptr) = 0;
};

}  // namespace lumora
