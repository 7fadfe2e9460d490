#pragma once

#include <curl/curl.h>

#include "platform/url_session/url_error.h"

namespace lumora {

// The one place where libcurl's result codes become URL error codes. `osErrno` is the
// transfer's CURLINFO_OS_ERRNO, which tells an unreachable network from a refused connection.
UrlErrorCode urlErrorCodeForCurl(CURLcode code, long osErrno);

}  // namespace lumora
