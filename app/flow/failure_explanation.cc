/*
 * Sorts an error into one of a few families by walking the error and its causes, then gives the
 * user a fixed English explanation for that family. failureFamily first builds a chain of at most
 * eight errors. It then checks the chain in passes of falling priority: full disk, refused
 * authorization, untrusted or damaged content, and last connection and unarchiving problems.
 * failureExplanation only switches over the family that failureFamily returns.
 */
#include "app/flow/failure_explanation.h"

#include <cerrno>
#include <string>
#include <vector>

#include "app/network/browser_download_errors.h"
#include "app/network/browser_latest_metadata_errors.h"
#include "app/package/browser_unarchiver_errors.h"
#include "engine/browser_bundle_errors.h"
#include "engine/browser_error.h"
#include "engine/browser_install_errors.h"
#include "engine/process_errors.h"
#include "platform/url_session/url_error.h"

namespace lumora {
namespace {

// Caps the chain at the error and seven causes, so the walk ends even when causes run long or loop
// back.
constexpr int kMostCauses = 8;
// unzip's exit status when the disk is (or was) full.
constexpr int64_t kUnzipDiskFull = 50;

// Compares the full domain that a PortableError carries, so an error that reached here only in
// portable form can still be recognised.
bool inDomain(const PortableError& error, const std::string& type) {
  return error.domain == "org.lumora.webinstaller." + type;
}

}  // namespace

FailureFamily failureFamily(const Error& error) {
  std::vector<Error> chain = {error};
  while (static_cast<int>(chain.size()) < kMostCauses) {
    auto cause = causeOf(chain.back());
    // A failed download carries the transfer's own error.
    if (const auto* download = chain.back().as<BrowserDownloadErrors>();
        !cause && download && download->error()) {
      // Used only when the download error has no cause of its own.
      cause = *download->error();
    }
    // The chain stops at the first error without a cause.
    if (!cause) break;
    chain.push_back(*cause);
  }
  // The most telling first: a full disk explains whatever failed because of it (a download
  // that could not write what it received, unzip's status 50 "disk full").
  for (const auto& link : chain) {
    // Every link is checked for each form of a full disk before any other family. A download that
    // failed because it could not write is therefore diskFull, not noConnection.
    auto portable = link.portable();
    if (portable.domain == error_domain::kPosix && portable.code == ENOSPC) {
      return FailureFamily::diskFull;
    }
    if (portable.domain == error_domain::kUrl &&
        portable.code == static_cast<int64_t>(UrlErrorCode::cannotWriteToFile)) {
      return FailureFamily::diskFull;
    }
    // Status 50 counts only when it comes from a tool whose launch path ends in "/unzip".
    if (const auto* tool = link.as<ProcessErrors>();
        tool && tool->launchPath().ends_with("/unzip") && tool->exitCode() == kUnzipDiskFull) {
      return FailureFamily::diskFull;
    }
    // A last resort for errors that carry only the system's message text.
    if (portable.description.find("No space left on device") != std::string::npos) {
      return FailureFamily::diskFull;
    }
  }
  // Checked on the outer error alone, not on its causes.
  if (const auto* install = error.as<BrowserInstallErrors>();
      install && install->kind() == BrowserInstallErrors::Case::authorizationNotGiven) {
    return FailureFamily::authorizationRefused;
  }
  // Links are visited from the outer error inward, and within one link the first check that
  // matches decides.
  for (const auto& link : chain) {
    auto portable = link.portable();
    const auto* metadata = link.as<BrowserLatestMetadataErrors>();
    if (metadata && metadata->kind() == BrowserLatestMetadataErrors::Case::manifestNotTrusted) {
      return FailureFamily::notTheVendors;
    }
    const auto* bundle = link.as<BrowserBundleErrors>();
    // Accepts both the typed bundle error and its portable form, matched on the domain and on the
    // case's numeric value.
    if ((bundle && (bundle->kind() == BrowserBundleErrors::Case::sealBroken ||
                    bundle->kind() == BrowserBundleErrors::Case::wrongBundleID)) ||
        (inDomain(portable, "BrowserBundleErrors") &&
         (portable.code == static_cast<int64_t>(BrowserBundleErrors::Case::sealBroken) ||
          portable.code == static_cast<int64_t>(BrowserBundleErrors::Case::wrongBundleID)))) {
      return FailureFamily::notTheVendors;
    }
    const auto* download = link.as<BrowserDownloadErrors>();
    if (download && (download->kind() == BrowserDownloadErrors::Case::md5Mismatch ||
                     download->kind() == BrowserDownloadErrors::Case::manifestMismatch)) {
      return FailureFamily::damagedDownload;
    }
  }
  // Reached only when nothing above matched. A link in the URL domain means a lost connection and
  // an unarchiver error means a damaged download, whichever comes first in the chain.
  for (const auto& link : chain) {
    if (link.portable().domain == error_domain::kUrl) return FailureFamily::noConnection;
    const auto* metadata = link.as<BrowserLatestMetadataErrors>();
    if (metadata && (metadata->kind() == BrowserLatestMetadataErrors::Case::cantGetMetadata ||
                     metadata->kind() == BrowserLatestMetadataErrors::Case::noResponseData)) {
      return FailureFamily::noConnection;
    }
    const auto* download = link.as<BrowserDownloadErrors>();
    if (download && download->kind() == BrowserDownloadErrors::Case::downloadFailed) {
      return FailureFamily::noConnection;
    }
    if (link.as<BrowserUnarchiverErrors>()) return FailureFamily::damagedDownload;
  }
  return FailureFamily::other;
}

// Each text is an English sentence with an empty argument list.
LocalizedText failureExplanation(const Error& error) {
  switch (failureFamily(error)) {
    case FailureFamily::noConnection:
      return {
          "The installer could not reach the download server. Check the internet "
          "connection and try again.",
          {}};
    case FailureFamily::damagedDownload:
      return {"The download was damaged on its way. Try again to download it anew.", {}};
    case FailureFamily::diskFull:
      return {"There is not enough free disk space. Free some space and try again.", {}};
    case FailureFamily::authorizationRefused:
      return {
          "The administrator's authorization was refused or cancelled. Try again and "
          "enter the name and password of an administrator.",
          {}};
    case FailureFamily::notTheVendors:
      return {
          "What was downloaded is not the vendor's browser. Download the browser only "
          "from its official site.",
          {}};
    case FailureFamily::other:
      break;
  }
  // other, and any value outside the listed cases, gets this general message.
  return {"Something went wrong. Try again later; the log has the details.", {}};
}

}  // namespace lumora
