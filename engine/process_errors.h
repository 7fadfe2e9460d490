#pragma once

#include <cstdint>
#include <string>

#include "platform/error/error.h"

namespace lumora {

// The process runner's one failure. Not a BrowserError: no code of its own for analytics.
class ProcessErrors final : public ErrorValue {
 public:
  static ProcessErrors terminatedNon0(std::string launchPath, int64_t exitCode) {
    return ProcessErrors(std::move(launchPath), exitCode);
  }

  const std::string& launchPath() const { return launchPath_; }
  int64_t exitCode() const { return exitCode_; }

  // The platform's generic text, naming what ended how.
  std::string localizedDescription() const override;
  PortableError portable() const override;

 private:
  ProcessErrors(std::string launchPath, int64_t exitCode)
      : launchPath_(std::move(launchPath)), exitCode_(exitCode) {}
  std::string launchPath_;
  int64_t exitCode_;
};

}  // namespace lumora
