/*
 * Turns UrlErrorCode values into PlatformErrors in the URL domain. The description is the code's
 * fixed text, that text with a detail in parentheses, or an HTTP status line in its place.
 */
#include "platform/url_session/url_error.h"

#include <string>

namespace lumora {

std::string_view urlErrorDescription(UrlErrorCode code) {
  using C = UrlErrorCode;
  // No default: a value outside the enumerators (an integer cast to UrlErrorCode) leaves the
  // switch and gets the unknown description below.
  switch (code) {
    case C::unknown:
      return "unknown error";
    case C::cancelled:
      return "cancelled";
    case C::badURL:
      return "bad URL";
    case C::timedOut:
      return "The request timed out.";
    case C::unsupportedURL:
      return "unsupported URL";
    case C::cannotFindHost:
      return "A server with the specified hostname could not be found.";
    case C::cannotConnectToHost:
      return "Could not connect to the server.";
    case C::networkConnectionLost:
      return "The network connection was lost.";
    case C::httpTooManyRedirects:
      return "too many HTTP redirects";
    case C::notConnectedToInternet:
      return "The Internet connection appears to be offline.";
    case C::badServerResponse:
      return "bad server response";
    case C::userAuthenticationRequired:
      return "The user name or password is wrong.";
    case C::cannotDecodeRawData:
      return "cannot decode raw data";
    case C::secureConnectionRequired:
      return "A secure connection is required.";
    case C::dataLengthExceedsMaximum:
      return "resource exceeds maximum size";
    case C::secureConnectionFailed:
      return "An SSL error has occurred and a secure connection to the server cannot be made.";
    case C::serverCertificateUntrusted:
      return "The certificate for this server is invalid.";
    case C::cannotCreateFile:
      return "cannot create file";
    case C::cannotWriteToFile:
      return "cannot write to file";
  }
  return "unknown error";
}

Error urlError(UrlErrorCode code) {
  return PlatformError(error_domain::kUrl, static_cast<int64_t>(code),
                       std::string(urlErrorDescription(code)));
}

Error urlError(UrlErrorCode code, std::string_view detail) {
  std::string description(urlErrorDescription(code));
  // For example, serverCertificateUntrusted with detail "SSL certificate problem: x" reads "The
  // certificate for this server is invalid. (SSL certificate problem: x)"; an empty detail gives
  // the plain description.
  if (!detail.empty()) description += " (" + std::string(detail) + ")";
  return PlatformError(error_domain::kUrl, static_cast<int64_t>(code), std::move(description));
}

Error httpStatusError(int statusCode, const std::optional<std::string>& retryAfter) {
  // The code is badServerResponse (-1011) whatever the status, and the status appears only in the
  // text: 503 with "120" gives "HTTP status 503, Retry-After: 120".
  std::string description = "HTTP status " + std::to_string(statusCode);
  if (retryAfter) description += ", Retry-After: " + *retryAfter;
  return PlatformError(error_domain::kUrl, static_cast<int64_t>(UrlErrorCode::badServerResponse),
                       std::move(description));
}

}  // namespace lumora
