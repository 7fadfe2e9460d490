/*
 * Maps each download error case to a fixed code and a description prefix through one switch. The
 * downloadFailed and movingFileFailed factories also keep an underlying error, whose localized
 * text is appended to the description. errorCode and errorDescription read the same entry, so a
 * case's code and text stay paired.
 */
#include "app/network/browser_download_errors.h"

#include <string_view>

namespace lumora {
namespace {

struct CaseEntry {
  int64_t code;
  std::string_view description;
};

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
  // A value outside the declared cases gets code 0 and an empty description.
  return {0, ""};
}

}  // namespace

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
  // Only the two factories above set error_, and their prefixes end in a space, giving e.g.
  // "DownloadError: download failed No such file or directory".
  if (error_) text += error_->localizedDescription();
  return text;
}

}  // namespace lumora
