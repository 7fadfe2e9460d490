#pragma once

#include <curl/curl.h>

namespace lumora {

// Easy handles kept between transfers, each with the connections it opened. A transfer takes an
// idle handle (or a new one), uses it alone on its own thread and gives it back, reset: a later
// request to a host an earlier one reached goes over the connection already open, without a new
// TLS handshake. Transfers running at the same time take different handles, as libcurl does not
// let concurrent threads share connections. Belongs to the platform layer; the idle handles live
// until the process ends.
namespace curl_handle_pool {

CURL* take();
// `handle` must be one take() gave and no transfer may use it any more.
void giveBack(CURL* handle);

}  // namespace curl_handle_pool
}  // namespace lumora
