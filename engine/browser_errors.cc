/*
 * Implements every installer error type in one unit: private tables map each case to its per-case
 * code and the fixed start of its description, and each type's errorCode and errorDescription read
 * its table and append the case's payload. The install errors keep their table as data,
 * kInstallErrorCodes, exposed through installErrorCodes so encoding and decoding use the same
 * numbers. authorizedScriptFailed nests another BrowserError whose code it offsets by 1000 and
 * whose description it appends; causedBy attaches a helper's portable error that shows as cause()
 * but changes neither code nor description.
 */
#include "engine/browser_errors.h"

#include <fmt/format.h>

#include <string_view>

namespace lumora {

// ---- The tables of codes and descriptions ----------------------------------------------------

namespace {

// One case's per-case code and description start; the description views a string literal, so it
// stays valid after entry returns.
struct CaseEntry {
  int64_t code;
  std::string_view description;
};

// For noResponseData the code depends on the status: 404 gives 2, 503 gives 3, and anything else,
// such as 0 or 302, gives 4.
CaseEntry entry(BrowserLatestMetadataErrors::Case kind, int64_t statusCode) {
  using C = BrowserLatestMetadataErrors::Case;
  switch (kind) {
    case C::cantDecodeResponse:
      return {1, "LatestMetadataError: cant decode response "};
    case C::noResponseData: {
      int64_t code = 4;
      if (statusCode >= 400 && statusCode <= 499) code = 2;
      if (statusCode >= 500 && statusCode <= 599) code = 3;
      return {code, "LatestMetadataError: no response data, got status code: "};
    }
    case C::cantGetMetadata:
      return {5, "LatestMetadataError: cant get metadata"};
    case C::manifestNotTrusted:
      return {6, "LatestMetadataError: manifest not trusted: "};
  }
  // Reached only for values outside the enum: code 0 and an empty prefix.
  return {0, ""};
}

// Codes are assigned by hand and differ from declaration order; badLocationURI, declared third, is
// 1.
CaseEntry entry(BrowserDownloadErrors::Case kind) {
  using C = BrowserDownloadErrors::Case;
  switch (kind) {
    case C::downloadFailed:
      return {2, "DownloadError: download failed "};
    case C::movingFileFailed:
      return {3, "DownloadError: moving file failed "};
    case C::badLocationURI:
      return {1, "DownloadError: Bad Location URI"};
    case C::cantCalculateMD5:
      return {4, "DownloadError: can't calculate MD5"};
    case C::genericError:
      return {5, "DownloadError: generic error"};
    case C::md5Mismatch:
      return {6, "DownloadError: MD5 does not match"};
    case C::manifestMismatch:
      return {7, "DownloadError: package does not match its signed manifest"};
  }
  return {0, ""};
}

// Unarchiver codes are the enum values themselves, so only descriptions are looked up here.
std::string_view description(BrowserUnarchiverErrors::Case kind) {
  using C = BrowserUnarchiverErrors::Case;
  switch (kind) {
    case C::noExpectedZIP:
      return "UnarchiveError: no expected .zip found";
    case C::zipDoesNotContainPackageDirectory:
      return "UnarchiveError: zip does not contain package directory";
    case C::packageDoesNotContain7zaExecutable:
      return "UnarchiveError: package does not contain 7za executable";
    case C::couldntMake7zaExecutable:
      return "UnarchiveError: couldn't make 7za executable";
    case C::packageDoesNotContainBrowser7z:
      return "UnarchiveError: package does not contain browser.7z";
    case C::couldntProduceBrowserApp:
      return "UnarchiveError: couldn't produce Lumora Browser.app";
  }
  return "";
}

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

// Linear search of the table; authorizedScriptFailed matches at 1000, but errorCode returns before
// reaching here for that case and uses only the description.
CaseEntry entry(BrowserInstallErrors::Case kind) {
  for (const auto& known : kInstallErrorCodes) {
    if (known.kind == kind) return {known.code, known.description};
  }
  // A case missing from the table gets code 0 and no description.
  return {0, ""};
}

// Bundle codes are the enum values; only the prefix is looked up, and errorDescription appends the
// URL or ids.
std::string_view description(BrowserBundleErrors::Case kind) {
  using C = BrowserBundleErrors::Case;
  switch (kind) {
    case C::noBundle:
      return "BundleError: No bundle at ";
    case C::noBundleID:
      return "BundleError: No bundle ID for bundle at ";
    case C::wrongBundleID:
      return "BundleError: Wrong bundle ID. Got '";
    case C::noInfoDictionary:
      return "BundleError: No info dictionary for bundle at ";
    case C::noShortVersionStringInInfoDictionary:
      return "BundleError: No short version string in info dictionary for bundle at ";
    case C::sealBroken:
      return "BundleError: Bundle does not match its seal at ";
  }
  return "";
}

}  // namespace

// ---- BrowserError ---------------------------------------------------------------------------

PortableError BrowserError::portable() const {
  // The domain is the fixed prefix plus typeName(), e.g.
  // org.lumora.webinstaller.BrowserBundleErrors, and the code is the per-case errorCode, not
  // fullErrorCode; BrowserInstallErrors overrides this.
  return {fmt::format("org.lumora.webinstaller.{}", typeName()), errorCode(), errorDescription()};
}

std::optional<Error> causeOf(const Error& error) {
  const auto* browserError = error.as<BrowserError>();
  // Errors that are not BrowserErrors have no cause here; BrowserErrors answer through their
  // virtual cause().
  return browserError ? browserError->cause() : std::nullopt;
}

// ---- BrowserLatestMetadataErrors --------------------------------------------------------------

BrowserLatestMetadataErrors BrowserLatestMetadataErrors::cantDecodeResponse(Error decodeError) {
  BrowserLatestMetadataErrors value(Case::cantDecodeResponse);
  // The decoding failure's text follows the fixed prefix in errorDescription.
  value.error_ = std::move(decodeError);
  return value;
}

BrowserLatestMetadataErrors BrowserLatestMetadataErrors::noResponseData(int64_t statusCode) {
  BrowserLatestMetadataErrors value(Case::noResponseData);
  // Only the status is stored; the case's code is derived from it on each call.
  value.statusCode_ = statusCode;
  return value;
}

BrowserLatestMetadataErrors BrowserLatestMetadataErrors::cantGetMetadata() {
  return BrowserLatestMetadataErrors(Case::cantGetMetadata);
}

BrowserLatestMetadataErrors BrowserLatestMetadataErrors::manifestNotTrusted(std::string reason) {
  BrowserLatestMetadataErrors value(Case::manifestNotTrusted);
  value.reason_ = std::move(reason);
  return value;
}

BrowserLatestMetadataErrors BrowserLatestMetadataErrors::cantGetMetadata(Error cause) {
  BrowserLatestMetadataErrors value(Case::cantGetMetadata);
  // Unlike the payload-free overload, keeps the transport error as cause(); the description does
  // not include it.
  value.cause_ = std::move(cause);
  return value;
}

int64_t BrowserLatestMetadataErrors::errorCode() const {
  return entry(kind_, statusCode_).code;
}

std::string BrowserLatestMetadataErrors::errorDescription() const {
  std::string text(entry(kind_, statusCode_).description);
  // The constructor is private and the cantDecodeResponse factory always sets error_, so it holds
  // a value here.
  if (kind_ == Case::cantDecodeResponse) text += error_->localizedDescription();
  // e.g. status 503 reads "…got status code: 503" with code 3, full code 203.
  if (kind_ == Case::noResponseData) text += std::to_string(statusCode_);
  if (kind_ == Case::manifestNotTrusted) text += reason_;
  return text;
}

// ---- BrowserDownloadErrors --------------------------------------------------------------------

BrowserDownloadErrors BrowserDownloadErrors::downloadFailed(Error error) {
  BrowserDownloadErrors value(Case::downloadFailed);
  value.error_ = std::move(error);
  return value;
}

BrowserDownloadErrors BrowserDownloadErrors::movingFileFailed(Error error) {
  BrowserDownloadErrors value(Case::movingFileFailed);
  value.error_ = std::move(error);
  return value;
}

int64_t BrowserDownloadErrors::errorCode() const {
  return entry(kind_).code;
}

std::string BrowserDownloadErrors::errorDescription() const {
  std::string text(entry(kind_).description);
  // Only downloadFailed and movingFileFailed set error_; the other cases end at their fixed text.
  if (error_) text += error_->localizedDescription();
  return text;
}

// ---- BrowserUnarchiverErrors ------------------------------------------------------------------

std::string BrowserUnarchiverErrors::errorDescription() const {
  // Payload-free, so the text is exactly the table's string.
  return std::string(description(kind_));
}

// ---- BrowserInstallErrors ---------------------------------------------------------------------

BrowserInstallErrors::BrowserInstallErrors(Case kind) : kind_(kind) {}

BrowserInstallErrors BrowserInstallErrors::updateScriptNotFound(Url url) {
  BrowserInstallErrors value(Case::updateScriptNotFound);
  value.url_ = std::move(url);
  return value;
}

BrowserInstallErrors BrowserInstallErrors::authorizedScriptFailed(const BrowserError& wrapped) {
  // Rebuilds the wrapped value through its own type so that the copy keeps its dynamic type.
  if (auto* e = dynamic_cast<const BrowserLatestMetadataErrors*>(&wrapped))
    return authorizedScriptFailed(*e);
  if (auto* e = dynamic_cast<const BrowserDownloadErrors*>(&wrapped))
    return authorizedScriptFailed(*e);
  if (auto* e = dynamic_cast<const BrowserUnarchiverErrors*>(&wrapped))
    return authorizedScriptFailed(*e);
  if (auto* e = dynamic_cast<const BrowserInstallErrors*>(&wrapped))
    return authorizedScriptFailed(*e);
  // Any BrowserError not matched above must be a BrowserBundleErrors; the reference cast throws
  // std::bad_cast otherwise.
  return authorizedScriptFailed(dynamic_cast<const BrowserBundleErrors&>(wrapped));
}

const BrowserError* BrowserInstallErrors::wrappedError() const {
  // Null for every case but authorizedScriptFailed, as only its factories set wrapped_.
  return wrapped_ ? wrapped_->as<BrowserError>() : nullptr;
}

BrowserInstallErrors BrowserInstallErrors::causedBy(Case kind, PortableError cause) {
  // The case keeps its own code and description; the helper's error shows only through cause().
  BrowserInstallErrors value(kind);
  value.cause_ = std::move(cause);
  return value;
}

bool BrowserInstallErrors::operator==(const BrowserInstallErrors& other) const {
  // Values with different attached helper errors differ even when case and payload match.
  if (kind_ != other.kind_ || cause_ != other.cause_) return false;
  if (kind_ == Case::updateScriptNotFound) return url_ == other.url_;
  if (kind_ == Case::authorizedScriptFailed) {
    // Wrapped errors compare by per-case code and description, so two of different types agreeing
    // on both count as equal.
    return wrappedError()->errorCode() == other.wrappedError()->errorCode() &&
           wrappedError()->errorDescription() == other.wrappedError()->errorDescription();
  }
  return true;
}

int64_t BrowserInstallErrors::errorCode() const {
  // e.g. a wrapped XPC interruption (70) gives 1070, reported as 1470 with the base.
  if (kind_ == Case::authorizedScriptFailed) return 1000 + wrappedError()->errorCode();
  return entry(kind_).code;
}

std::string BrowserInstallErrors::errorDescription() const {
  std::string text(entry(kind_).description);
  // updateScriptNotFound's factory always sets url_.
  if (kind_ == Case::updateScriptNotFound) text += url_->absoluteString();
  // For a BrowserError, localizedDescription is errorDescription, so nested wraps chain their
  // prefixes.
  if (kind_ == Case::authorizedScriptFailed) text += wrappedError()->localizedDescription();
  return text;
}

std::optional<Error> BrowserInstallErrors::cause() const {
  if (!cause_) return std::nullopt;
  // Empty helper text gives "NSPOSIXErrorDomain error 28"; otherwise "No space left on device
  // (NSPOSIXErrorDomain 28)".
  std::string description =
      cause_->description.empty()
          ? fmt::format("{} error {}", cause_->domain, cause_->code)
          : fmt::format("{} ({} {})", cause_->description, cause_->domain, cause_->code);
  return Error(PlatformError(cause_->domain, cause_->code, std::move(description)));
}

std::span<const InstallErrorCode> installErrorCodes() {
  // Hands out the same table entry() reads, so code outside this unit encodes and decodes by its
  // numbers.
  return kInstallErrorCodes;
}

// ---- BrowserBundleErrors ----------------------------------------------------------------------

BrowserBundleErrors BrowserBundleErrors::noBundle(Url at) {
  // Each factory but wrongBundleID stores the bundle URL that errorDescription appends.
  return BrowserBundleErrors(Case::noBundle, std::move(at));
}

BrowserBundleErrors BrowserBundleErrors::noBundleID(Url forBundleAt) {
  return BrowserBundleErrors(Case::noBundleID, std::move(forBundleAt));
}

BrowserBundleErrors BrowserBundleErrors::wrongBundleID(std::string got, std::string expected) {
  // No URL is kept; the two ids carry the whole message.
  BrowserBundleErrors value(Case::wrongBundleID, std::nullopt);
  value.got_ = std::move(got);
  value.expected_ = std::move(expected);
  return value;
}

BrowserBundleErrors BrowserBundleErrors::noInfoDictionary(Url forBundleAt) {
  return BrowserBundleErrors(Case::noInfoDictionary, std::move(forBundleAt));
}

BrowserBundleErrors BrowserBundleErrors::noShortVersionStringInInfoDictionary(Url forBundleAt) {
  return BrowserBundleErrors(Case::noShortVersionStringInInfoDictionary, std::move(forBundleAt));
}

BrowserBundleErrors BrowserBundleErrors::sealBroken(Url forBundleAt, std::string difference) {
  BrowserBundleErrors value(Case::sealBroken, std::move(forBundleAt));
  // The seal difference reuses got_, appended after the URL.
  value.got_ = std::move(difference);
  return value;
}

std::string BrowserBundleErrors::errorDescription() const {
  std::string text(description(kind_));
  // The prefix ends with an open quote that this closes, e.g. "Got 'a', expected 'b'".
  if (kind_ == Case::wrongBundleID) return text + got_ + "', expected '" + expected_ + "'";
  if (kind_ == Case::sealBroken) return text + url_->absoluteString() + ": " + got_;
  return text + url_->absoluteString();
}

}  // namespace lumora
