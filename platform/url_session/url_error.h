#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/error/error.h"

namespace lumora {

// The URL loading errors the session reports, in the domain "NSURLErrorDomain", with the
// platform's codes.
enum class UrlErrorCode : int64_t {
  unknown = -1,
  cancelled = -999,
  badURL = -1000,
  timedOut = -1001,
  unsupportedURL = -1002,
  cannotFindHost = -1003,
  cannotConnectToHost = -1004,
  networkConnectionLost = -1005,
  httpTooManyRedirects = -1007,
  notConnectedToInternet = -1009,
  badServerResponse = -1011,
  userAuthenticationRequired = -1013,
  cannotDecodeRawData = -1015,
  secureConnectionRequired = -1022,  // a redirect from https to plain http was refused
  dataLengthExceedsMaximum = -1103,
  secureConnectionFailed = -1200,
  serverCertificateUntrusted = -1202,
  cannotCreateFile = -3000,
  cannotWriteToFile = -3003,
};

// The platform's description of a code.
std::string_view urlErrorDescription(UrlErrorCode code);
// A PlatformError in the URL domain with the code's description.
Error urlError(UrlErrorCode code);
// The same, with what the HTTP stack said about the failure after the code's description, so
// that the user reads the cause ("…invalid. (SSL certificate problem: …)"). An empty detail
// adds nothing.
Error urlError(UrlErrorCode code, std::string_view detail);
// An answer the caller does not take: "HTTP status 404", in the URL domain as a bad server
// response. A pause the server asked for is quoted: "HTTP status 503, Retry-After: 120".
Error httpStatusError(int statusCode, const std::optional<std::string>& retryAfter = std::nullopt);

}  // namespace lumora
