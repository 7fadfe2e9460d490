#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace lumora {

// What the user's environment says about the network, read once by a program's main and handed
// to its URL sessions; nothing below the main reads these variables again. The defaults are a
// machine that says nothing: the system's authorities, loopback exempt from every proxy, /tmp.
struct NetworkSettings {
  // A PEM file of the authorities to trust instead of the system's bundle (OpenSSL's
  // SSL_CERT_FILE, else CURL_CA_BUNDLE, which users of a company's authority often have set
  // already). Empty: the system's.
  std::string trustedAuthoritiesFile;
  // A folder of authorities prepared with `openssl rehash`, used beside the bundle
  // (SSL_CERT_DIR). Empty: none.
  std::string trustedAuthoritiesFolder;
  // The hosts the user sends past every proxy (no_proxy, else NO_PROXY), kept as written, even
  // empty. None: loopback alone is exempt, so that local servers never go through a proxy meant
  // for the outside. The proxies themselves (http_proxy, https_proxy, all_proxy) stay libcurl's
  // to read, for each connection by its scheme, as every libcurl program reads them.
  std::optional<std::string> proxyExemptions;
  // Where download tasks keep a body until it is handed over.
  std::filesystem::path temporaryDirectory = "/tmp";

  // Reads the variables above through `getenv`, the process environment by default; the
  // temporary folder is the first of TMPDIR, TMP, TEMP and TEMPDIR that is set, or /tmp when it
  // names no folder. Empty trust variables count as unset.
  static NetworkSettings fromEnvironment(
      const std::function<const char*(const char*)>& getenv = nullptr);
};

}  // namespace lumora
