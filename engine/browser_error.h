#pragma once

#include <cstdint>
#include <string>

#include "platform/error/error.h"

namespace lumora {

// The installer's own errors: a fixed English description, a per-case number and a per-type
// hundred. Their sum, the full error code, is what analytics reports.
class BrowserError : public ErrorValue {
 public:
  virtual int64_t errorCode() const = 0;
  virtual int64_t errorCodeBase() const = 0;
  virtual std::string errorDescription() const = 0;
  // The type's name, which also names its portable domain.
  virtual const char* typeName() const = 0;

  int64_t fullErrorCode() const { return errorCodeBase() + errorCode(); }
  std::string localizedDescription() const override { return errorDescription(); }
  // Every type but BrowserInstallErrors crosses as ("org.lumora.webinstaller.<type>", errorCode,
  // description).
  PortableError portable() const override;
};

}  // namespace lumora
