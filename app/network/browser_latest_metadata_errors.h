#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/browser_error.h"
#include "platform/error/error.h"

namespace lumora {

// Raised by the latest-version metadata client.
class BrowserLatestMetadataErrors final : public BrowserError {
 public:
  enum class Case { cantDecodeResponse, noResponseData, cantGetMetadata, manifestNotTrusted };
  static constexpr int64_t kErrorCodeBase = error_code_base::kLatestMetadata;

  static BrowserLatestMetadataErrors cantDecodeResponse(Error decodeError);
  static BrowserLatestMetadataErrors noResponseData(int64_t statusCode);
  static BrowserLatestMetadataErrors cantGetMetadata();
  // The same, with the transport error that left no answer.
  static BrowserLatestMetadataErrors cantGetMetadata(Error cause);
  // The answer's signed release manifest is missing, not the vendor's, or does not describe the
  // answer's package; `reason` says which.
  static BrowserLatestMetadataErrors manifestNotTrusted(std::string reason);

  Case kind() const { return kind_; }
  const std::optional<Error>& decodeError() const { return error_; }
  int64_t statusCode() const { return statusCode_; }
  std::optional<Error> cause() const override { return cause_; }

  int64_t errorCode() const override;
  int64_t errorCodeBase() const override { return kErrorCodeBase; }
  std::string errorDescription() const override;
  const char* typeName() const override { return "BrowserLatestMetadataErrors"; }

 private:
  explicit BrowserLatestMetadataErrors(Case kind) : kind_(kind) {}
  Case kind_;
  std::optional<Error> error_;
  std::optional<Error> cause_;
  int64_t statusCode_ = 0;
  std::string reason_;
};

}  // namespace lumora
