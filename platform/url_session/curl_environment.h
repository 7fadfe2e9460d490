#pragma once

#include <curl/curl.h>

#include <string>

namespace lumora {

// What the user's environment says about trust and proxies, applied to a transfer:
// - SSL_CERT_FILE and SSL_CERT_DIR (OpenSSL's own variables) name the certificate authorities
//   to trust instead of the system's, so that a company's authority or a TLS-inspecting proxy
//   can be trusted;
// - http_proxy, https_proxy, all_proxy and no_proxy are libcurl's to read, as every libcurl
//   program reads them; only when the user exempts nothing is loopback exempted, so that local
//   servers are never sent through a proxy meant for the outside;
// - the proxy may ask for any authentication scheme libcurl offers.
void applyUserEnvironment(CURL* handle);

// The User-Agent set with setApplicationUserAgent; empty until then.
std::string applicationUserAgent();

}  // namespace lumora
