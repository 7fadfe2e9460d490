#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/error/error.h"

namespace lumora {

// The hundreds of the installer's error types, in one place so that no two types share one and
// analytics can tell a failure's stage from its hundred without knowing the type.
namespace error_code_base {
inline constexpr int64_t kLatestMetadata = 100;  // BrowserLatestMetadataErrors (app/network)
inline constexpr int64_t kDownload = 200;        // BrowserDownloadErrors (app/network)
inline constexpr int64_t kUnarchiver = 300;      // BrowserUnarchiverErrors (app/package)
inline constexpr int64_t kInstall = 400;         // BrowserInstallErrors (engine)
inline constexpr int64_t kBundle = 500;          // BrowserBundleErrors (engine)
}  // namespace error_code_base

// The installer's own errors: a fixed English description, a per-case number and a per-type
// hundred. Their sum, the full error code, is what analytics reports.
class BrowserError : public ErrorValue {
 public:
  virtual int64_t errorCode() const = 0;
  virtual int64_t errorCodeBase() const = 0;
  virtual std::string errorDescription() const = 0;
  // The type's name, which also names its portable domain.
  virtual const char* typeName() const = 0;

  // The failure behind this one when the description does not already name it (a transport
  // error behind "cant get metadata"), for the user and the log; codes never depend on it.
  virtual std::optional<Error> cause() const { return std::nullopt; }

  int64_t fullErrorCode() const { return errorCodeBase() + errorCode(); }
  std::string localizedDescription() const override { return errorDescription(); }
  // Every type but BrowserInstallErrors crosses as ("org.lumora.webinstaller.<type>", errorCode,
  // description).
  PortableError portable() const override;
};

// The cause of `error` when it is a BrowserError that carries one.
std::optional<Error> causeOf(const Error& error);

}  // namespace lumora
