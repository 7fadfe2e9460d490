/*
 * Gives BrowserInstallErrors its codes and descriptions from one table holding each case's stable
 * code and the fixed start of its text, which errorCode, errorDescription and, through
 * installErrorCodes, other code all read. Payload cases add to their table entry:
 * updateScriptNotFound appends its URL, and authorizedScriptFailed adds 1000 to the wrapped
 * error's code and appends that error's description. A cause recorded by causedBy becomes a
 * platform error only when cause() is asked for.
 */
#include "engine/browser_install_errors.h"

#include <fmt/format.h>

namespace lumora {
namespace {

// The install errors' stable codes, written once: encoding and decoding both read this table.
// authorizedScriptFailed's code is 1000 + the wrapped error's code and is computed apart.
constexpr InstallErrorCode kInstallErrorCodes[] = {
    {BrowserInstallErrors::Case::notStarted, 10, "Not Started", false},
    {BrowserInstallErrors::Case::wrongError, 20, "Wrong Error", false},
    {BrowserInstallErrors::Case::noVersionsFound, 30, "No Versions Found In Bundles", false},
    {BrowserInstallErrors::Case::updateScriptOther, 40, "Update Script Other", false},
    {BrowserInstallErrors::Case::updateScriptNotFound, 50, "Update script not found at ", true},
    {BrowserInstallErrors::Case::authorizationNotGiven, 60, "No authorization given", false},
    {BrowserInstallErrors::Case::blessError, 61, "Bless error", false},
    {BrowserInstallErrors::Case::xpcInterrupted, 70, "XPC Interrupted", false},
    {BrowserInstallErrors::Case::xpcInvalidated, 80, "XPC Invalidated", false},
    {BrowserInstallErrors::Case::cantDeserialize, 90, "Cant Deserialize", false},
    {BrowserInstallErrors::Case::authorizedScriptFailed, 1000,
     "Authorized script failed error: ", true},
};

// Linear search over the small table; it returns null only for a value that no table row names.
const InstallErrorCode* entry(BrowserInstallErrors::Case kind) {
  for (const auto& known : kInstallErrorCodes) {
    if (known.kind == kind) return &known;
  }
  return nullptr;
}

}  // namespace

BrowserInstallErrors::BrowserInstallErrors(Case kind) : kind_(kind) {}

BrowserInstallErrors BrowserInstallErrors::updateScriptNotFound(Url url) {
  BrowserInstallErrors value(Case::updateScriptNotFound);
  value.url_ = std::move(url);
  return value;
}

const BrowserError* BrowserInstallErrors::wrappedError() const {
  return wrapped_ ? wrapped_->as<BrowserError>() : nullptr;
}

BrowserInstallErrors BrowserInstallErrors::causedBy(Case kind, PortableError cause) {
  BrowserInstallErrors value(kind);
  value.cause_ = std::move(cause);
  return value;
}

// Kind and cause must match first; then only the payload that the kind uses is compared, the
// wrapped errors by code and description rather than by their type.
bool BrowserInstallErrors::operator==(const BrowserInstallErrors& other) const {
  if (kind_ != other.kind_ || cause_ != other.cause_) return false;
  if (kind_ == Case::updateScriptNotFound) return url_ == other.url_;
  if (kind_ == Case::authorizedScriptFailed) {
    return wrappedError()->errorCode() == other.wrappedError()->errorCode() &&
           wrappedError()->errorDescription() == other.wrappedError()->errorDescription();
  }
  return true;
}

// For example, a wrapped XPC Interrupted (70) gives 1070; a kind missing from the table gives 0.
int64_t BrowserInstallErrors::errorCode() const {
  if (kind_ == Case::authorizedScriptFailed) return 1000 + wrappedError()->errorCode();
  const auto* known = entry(kind_);
  return known ? known->code : 0;
}

std::string BrowserInstallErrors::errorDescription() const {
  const auto* known = entry(kind_);
  std::string text(known ? known->description : std::string_view());
  if (kind_ == Case::updateScriptNotFound) text += url_->absoluteString();
  if (kind_ == Case::authorizedScriptFailed) text += wrappedError()->localizedDescription();
  return text;
}

// The cause's text reads "No space left on device (NSPOSIXErrorDomain 28)", or "NSPOSIXErrorDomain
// error 28" when the helper sent no description.
std::optional<Error> BrowserInstallErrors::cause() const {
  if (!cause_) return std::nullopt;
  std::string description =
      cause_->description.empty()
          ? fmt::format("{} error {}", cause_->domain, cause_->code)
          : fmt::format("{} ({} {})", cause_->description, cause_->domain, cause_->code);
  return Error(PlatformError(cause_->domain, cause_->code, std::move(description)));
}

// Exposes the same table, so code outside this file encodes and decodes by the same codes.
std::span<const InstallErrorCode> installErrorCodes() {
  return kInstallErrorCodes;
}

}  // namespace lumora
