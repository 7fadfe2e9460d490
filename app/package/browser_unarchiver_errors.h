#pragma once

#include <cstdint>
#include <string>

#include "engine/browser_error.h"

namespace lumora {

// Raised by the package unarchiver. Payload-free; errorCode is the declaration position from 1.
class BrowserUnarchiverErrors final : public BrowserError {
 public:
  enum class Case {
    noExpectedZIP = 1,
    zipDoesNotContainPackageDirectory,
    packageDoesNotContain7zaExecutable,
    couldntMake7zaExecutable,
    packageDoesNotContainBrowser7z,
    couldntProduceBrowserApp,
  };
  static constexpr int64_t kErrorCodeBase = error_code_base::kUnarchiver;

  BrowserUnarchiverErrors(Case kind) : kind_(kind) {}  // NOLINT: a case is the value

  Case kind() const { return kind_; }
  bool operator==(const BrowserUnarchiverErrors& other) const { return kind_ == other.kind_; }

  int64_t errorCode() const override { return static_cast<int64_t>(kind_); }
  int64_t errorCodeBase() const override { return kErrorCodeBase; }
  std::string errorDescription() const override;
  const char* typeName() const override { return "BrowserUnarchiverErrors"; }

 private:
  Case kind_;
};

}  // namespace lumora
