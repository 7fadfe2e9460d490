#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/browser_error.h"
#include "platform/error/error.h"
#include "platform/url/url.h"

namespace lumora {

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
  static constexpr int64_t kErrorCodeBase = error_code_base::kInstall;

  BrowserInstallErrors(Case kind);  // NOLINT: payload-free cases convert; see the two below
  static BrowserInstallErrors updateScriptNotFound(Url url);
  // Taken by its own type, so that the wrapped copy keeps it (and the engine need not know
  // every service's errors).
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

}  // namespace lumora
