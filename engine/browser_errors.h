#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/browser_error.h"
#include "platform/error/error.h"
#include "platform/url/url.h"

namespace lumora {

// Raised by the latest-version metadata client.
class BrowserLatestMetadataErrors final : public BrowserError {
 public:
  enum class Case { cantDecodeResponse, noResponseData, cantGetMetadata, manifestNotTrusted };
  static constexpr int64_t kErrorCodeBase = 100;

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
  static constexpr int64_t kErrorCodeBase = 200;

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
  static constexpr int64_t kErrorCodeBase = 300;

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

// The installation vocabulary; the only error type that crosses between the two programs, as
// ("org.lumora.browserInstallErrors", errorCode) without a description.
class BrowserInstallErrors final : public BrowserError {
 public:
  enum class Case {
    updateScriptNotFound,
    authorizedScriptFailed,
    notStarted,
    wrongError,
    noVersionsFound,
    updateScriptOther,
    authorizationNotGiven,
    blessError,
    xpcInvalidated,
    xpcInterrupted,
    cantDeserialize,
  };
  static constexpr int64_t kErrorCodeBase = 400;

  BrowserInstallErrors(Case kind);  // NOLINT: payload-free cases convert; see the two below
  static BrowserInstallErrors updateScriptNotFound(Url url);
  // `wrappedError` must hold a BrowserError.
  static BrowserInstallErrors authorizedScriptFailed(const BrowserError& wrappedError);
  template <typename E>
  requires std::is_base_of_v<BrowserError, E>
  static BrowserInstallErrors authorizedScriptFailed(const E& wrappedError) {
    BrowserInstallErrors value(Case::authorizedScriptFailed);
    value.wrapped_ = Error(wrappedError);
    return value;
  }

  // A case that another process's error led to (the helper's, which it names by domain, code
  // and description): the case and its description stay for what is reported, and the
  // helper's error is the cause shown under it.
  static BrowserInstallErrors causedBy(Case kind, PortableError cause);

  Case kind() const { return kind_; }
  const std::optional<Url>& url() const { return url_; }
  std::optional<Error> cause() const override;
  // The wrapped error of authorizedScriptFailed, else nullptr.
  const BrowserError* wrappedError() const;
  bool operator==(const BrowserInstallErrors& other) const;

  int64_t errorCode() const override;
  int64_t errorCodeBase() const override { return kErrorCodeBase; }
  std::string errorDescription() const override;
  const char* typeName() const override { return "BrowserInstallErrors"; }
  PortableError portable() const override;

 private:
  Case kind_;
  std::optional<Url> url_;
  std::optional<Error> wrapped_;
  std::optional<PortableError> cause_;
};

// A case of BrowserInstallErrors with its stable code and the start of its description;
// `hasPayload` cases (a URL, a wrapped error) cannot be rebuilt from their code alone.
struct InstallErrorCode {
  BrowserInstallErrors::Case kind;
  int64_t code;
  std::string_view description;
  bool hasPayload;
};
std::span<const InstallErrorCode> installErrorCodes();

// Raised by bundle inspection and, through it, by the unarchiver and the engine.
class BrowserBundleErrors final : public BrowserError {
 public:
  enum class Case {
    noBundle = 1,
    noBundleID,
    wrongBundleID,
    noInfoDictionary,
    noShortVersionStringInInfoDictionary,
    // The bundle is not what the vendor sealed (506).
    sealBroken,
  };
  static constexpr int64_t kErrorCodeBase = 500;

  static BrowserBundleErrors noBundle(Url at);
  static BrowserBundleErrors noBundleID(Url forBundleAt);
  static BrowserBundleErrors wrongBundleID(std::string got, std::string expected);
  static BrowserBundleErrors noInfoDictionary(Url forBundleAt);
  static BrowserBundleErrors noShortVersionStringInInfoDictionary(Url forBundleAt);
  // `difference`: the first difference found ("no seal", "Contents/x: SHA-256 differs", …).
  static BrowserBundleErrors sealBroken(Url forBundleAt, std::string difference);

  Case kind() const { return kind_; }
  const std::optional<Url>& url() const { return url_; }
  const std::string& got() const { return got_; }
  const std::string& expected() const { return expected_; }

  int64_t errorCode() const override { return static_cast<int64_t>(kind_); }
  int64_t errorCodeBase() const override { return kErrorCodeBase; }
  std::string errorDescription() const override;
  const char* typeName() const override { return "BrowserBundleErrors"; }

 private:
  BrowserBundleErrors(Case kind, std::optional<Url> url) : kind_(kind), url_(std::move(url)) {}
  Case kind_;
  std::optional<Url> url_;
  std::string got_;
  std::string expected_;
};

}  // namespace lumora
