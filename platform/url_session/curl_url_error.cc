/*
 * Turns a libcurl result code into a URL error code by scanning a fixed table, after first
 * checking the one case the table cannot express: a failed connection whose OS errno says the
 * network itself is unreachable or down. Any code without a row, CURLE_OK among them, comes out as
 * unknown, and several distinct libcurl codes share one URL error, so the mapping cannot be
 * reversed.
 */
#include "platform/url_session/curl_url_error.h"

#include <cerrno>

namespace lumora {
namespace {

// One row of the table; rows are matched by equality on the libcurl code, so if a code were listed
// twice only its first row would ever be used.
struct Mapping {
  CURLcode curl;
  UrlErrorCode url;
};

// Codes missing here are unexpected for plain GET and POST requests and read as "unknown".
constexpr Mapping kMappings[] = {
    {CURLE_UNSUPPORTED_PROTOCOL, UrlErrorCode::unsupportedURL},
    {CURLE_URL_MALFORMAT, UrlErrorCode::badURL},
    {CURLE_COULDNT_RESOLVE_PROXY, UrlErrorCode::cannotFindHost},
    {CURLE_COULDNT_RESOLVE_HOST, UrlErrorCode::cannotFindHost},
    {CURLE_COULDNT_CONNECT, UrlErrorCode::cannotConnectToHost},
    {CURLE_WEIRD_SERVER_REPLY, UrlErrorCode::badServerResponse},
    {CURLE_HTTP2, UrlErrorCode::networkConnectionLost},
    {CURLE_PARTIAL_FILE, UrlErrorCode::networkConnectionLost},
    {CURLE_WRITE_ERROR, UrlErrorCode::cannotWriteToFile},
    {CURLE_OUT_OF_MEMORY, UrlErrorCode::unknown},
    {CURLE_OPERATION_TIMEDOUT, UrlErrorCode::timedOut},
    {CURLE_RANGE_ERROR, UrlErrorCode::badServerResponse},
    {CURLE_SSL_CONNECT_ERROR, UrlErrorCode::secureConnectionFailed},
    {CURLE_ABORTED_BY_CALLBACK, UrlErrorCode::cancelled},
    {CURLE_TOO_MANY_REDIRECTS, UrlErrorCode::httpTooManyRedirects},
    {CURLE_GOT_NOTHING, UrlErrorCode::networkConnectionLost},
    {CURLE_SSL_ENGINE_NOTFOUND, UrlErrorCode::secureConnectionFailed},
    {CURLE_SSL_ENGINE_SETFAILED, UrlErrorCode::secureConnectionFailed},
    {CURLE_SEND_ERROR, UrlErrorCode::networkConnectionLost},
    {CURLE_RECV_ERROR, UrlErrorCode::networkConnectionLost},
    {CURLE_SSL_CERTPROBLEM, UrlErrorCode::secureConnectionFailed},
    {CURLE_SSL_CIPHER, UrlErrorCode::secureConnectionFailed},
    {CURLE_PEER_FAILED_VERIFICATION, UrlErrorCode::serverCertificateUntrusted},
    {CURLE_BAD_CONTENT_ENCODING, UrlErrorCode::cannotDecodeRawData},
    {CURLE_FILESIZE_EXCEEDED, UrlErrorCode::dataLengthExceedsMaximum},
    {CURLE_LOGIN_DENIED, UrlErrorCode::userAuthenticationRequired},
    {CURLE_SSL_CACERT_BADFILE, UrlErrorCode::secureConnectionFailed},
    {CURLE_SSL_SHUTDOWN_FAILED, UrlErrorCode::secureConnectionFailed},
    {CURLE_SSL_CRL_BADFILE, UrlErrorCode::secureConnectionFailed},
    {CURLE_SSL_ISSUER_ERROR, UrlErrorCode::serverCertificateUntrusted},
    {CURLE_SSL_PINNEDPUBKEYNOTMATCH, UrlErrorCode::serverCertificateUntrusted},
    {CURLE_SSL_INVALIDCERTSTATUS, UrlErrorCode::serverCertificateUntrusted},
    {CURLE_HTTP2_STREAM, UrlErrorCode::networkConnectionLost},
    {CURLE_HTTP3, UrlErrorCode::networkConnectionLost},
    {CURLE_QUIC_CONNECT_ERROR, UrlErrorCode::cannotConnectToHost},
    {CURLE_PROXY, UrlErrorCode::cannotConnectToHost},
    {CURLE_SSL_CLIENTCERT, UrlErrorCode::secureConnectionFailed},
    {CURLE_UNRECOVERABLE_POLL, UrlErrorCode::networkConnectionLost},
};

}  // namespace

// Example: CURLE_COULDNT_CONNECT with osErrno ENETUNREACH gives notConnectedToInternet, while the
// same code with any other errno, such as a refused connection, falls through to the table and
// gives cannotConnectToHost.
UrlErrorCode urlErrorCodeForCurl(CURLcode code, long osErrno) {
  if (code == CURLE_COULDNT_CONNECT && (osErrno == ENETUNREACH || osErrno == ENETDOWN)) {
    return UrlErrorCode::notConnectedToInternet;
  }
  // A linear scan of the 38 rows in their written order; the first row whose code matches decides.
  for (const auto& mapping : kMappings) {
    if (mapping.curl == code) return mapping.url;
  }
  // Also reached for CURLE_OK, which has no row.
  return UrlErrorCode::unknown;
}

}  // namespace lumora
