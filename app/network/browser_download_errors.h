#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/browser_error.h"
#include "platform/error/error.h"

namespace lumora {

// Raised by the package download. The per-case numbers do not follow the declaration order.
class BrowserDownloadErrors final : public BrowserError {
 public:
  enum class Case {
    downloadFailed,
    movingFileFailed,
    badLocationURI,
    cantCalculateMD5,
    genericError,
    md5Mismatch,       // a fresh download whose digest differs from the server's
    manifestMismatch,  // a download whose size or SHA-256 differs from the signed manifest's
  };
  static constexpr int64_t kErrorCodeBase = error_code_base::kDownload;

  static BrowserDownloadErrors downloadFailed(Error error);
  static BrowserDownloadErrors movingFileFailed(Error error);
  static BrowserDownloadErrors badLocationURI() {
    return BrowserDownloadErrors(Case::badLocationURI);
  }
  static BrowserDownloadErrors cantCalculateMD5() {
    return BrowserDownloadErrors(Case::cantCalculateMD5);
  }
  static BrowserDownloadErrors genericError() { return BrowserDownloadErrors(Case::genericError); }
  static BrowserDownloadErrors md5Mismatch() { return BrowserDownloadErrors(Case::md5Mismatch); }
  static BrowserDownloadErrors manifestMismatch() {
    return BrowserDownloadErrors(Case::manifestMismatch);
  }

  Case kind() const { return kind_; }
  const std::optional<Error>& error() const { return error_; }

  int64_t errorCode() const override;
  int64_t errorCodeBase() const override { return kErrorCodeBase; }
  std::string errorDescription() const override;
  const char* typeName() const override { return "BrowserDownloadErrors"; }

 private:
  explicit BrowserDownloadErrors(Case kind) : kind_(kind) {}
  Case kind_;
  std::optional<Error> error_;
};

}  // namespace lumora
