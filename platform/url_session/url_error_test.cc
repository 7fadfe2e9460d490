/*
 * Checks that curl result codes, passed through urlErrorCodeForCurl and urlError, come out with
 * the platform's URL domain, code and description, and that cannotCreateFile reads as the
 * platform's error does.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/url_session/curl_url_error.h"
#include "platform/url_session/url_error.h"

namespace lumora {
namespace {

TEST(UrlErrorTest, CurlCodesBecomeThePlatformsUrlErrors) {
  struct Case {
    CURLcode curl;
    long osErrno;
    int64_t code;
    const char* description;
  } cases[] = {
      {CURLE_OPERATION_TIMEDOUT, 0, -1001, "The request timed out."},
      {CURLE_COULDNT_RESOLVE_HOST, 0, -1003,
       "A server with the specified hostname could not be found."},
      {CURLE_COULDNT_CONNECT, ECONNREFUSED, -1004, "Could not connect to the server."},
      {CURLE_COULDNT_CONNECT, ENETUNREACH, -1009, "The Internet connection appears to be offline."},
      {CURLE_COULDNT_CONNECT, ENETDOWN, -1009, "The Internet connection appears to be offline."},
      {CURLE_PARTIAL_FILE, 0, -1005, "The network connection was lost."},
      {CURLE_RECV_ERROR, ECONNRESET, -1005, "The network connection was lost."},
      {CURLE_SEND_ERROR, EPIPE, -1005, "The network connection was lost."},
      {CURLE_GOT_NOTHING, 0, -1005, "The network connection was lost."},
      {CURLE_URL_MALFORMAT, 0, -1000, "bad URL"},
      {CURLE_UNSUPPORTED_PROTOCOL, 0, -1002, "unsupported URL"},
      {CURLE_ABORTED_BY_CALLBACK, 0, -999, "cancelled"},
      {CURLE_WRITE_ERROR, 0, -3003, "cannot write to file"},
      {CURLE_TOO_MANY_REDIRECTS, 0, -1007, "too many HTTP redirects"},
      {CURLE_PEER_FAILED_VERIFICATION, 0, -1202, "The certificate for this server is invalid."},
      {CURLE_SSL_CONNECT_ERROR, 0, -1200,
       "An SSL error has occurred and a secure connection to the server cannot be made."},
      {CURLE_FAILED_INIT, 0, -1, "unknown error"},
  };
  // A connect failure splits on errno: refused gives cannotConnectToHost, while an unreachable or
  // down network gives notConnectedToInternet. Partial files, resets, broken pipes and empty
  // replies all become networkConnectionLost, and CURLE_FAILED_INIT becomes unknown (-1).
  for (const auto& c : cases) {
    Error error = urlError(urlErrorCodeForCurl(c.curl, c.osErrno));
    auto portable = error.portable();
    EXPECT_EQ(portable.domain, "NSURLErrorDomain") << c.curl;
    EXPECT_EQ(portable.code, c.code) << c.curl;
    // localizedDescription must equal the code's description exactly, so nothing is appended on
    // this path.
    EXPECT_EQ(error.localizedDescription(), c.description) << c.curl;
  }
}

// The description comes straight from urlErrorDescription with no detail added, and the code is
// the enumerator's value.
TEST(UrlErrorTest, CannotCreateFileReadsLikeThePlatform) {
  auto portable = urlError(UrlErrorCode::cannotCreateFile).portable();
  EXPECT_EQ(portable.code, -3000);
  EXPECT_EQ(portable.description, "cannot create file");
}

}  // namespace
}  // namespace lumora
