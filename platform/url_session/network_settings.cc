#include "platform/url_session/network_settings.h"

#include <cstdlib>
#include <system_error>

namespace lumora {

NetworkSettings NetworkSettings::fromEnvironment(
    const std::function<const char*(const char*)>& getenv) {
  auto read = [&](const char* name) { return getenv ? getenv(name) : std::getenv(name); };
  auto nonEmpty = [&](const char* name) -> const char* {
    const char* value = read(name);
    return value && *value ? value : nullptr;
  };
  NetworkSettings settings;
  const char* file = nonEmpty("SSL_CERT_FILE");
  if (!file) file = nonEmpty("CURL_CA_BUNDLE");
  if (file) settings.trustedAuthoritiesFile = file;
  if (const char* folder = nonEmpty("SSL_CERT_DIR")) settings.trustedAuthoritiesFolder = folder;
  const char* exemptions = read("no_proxy");
  if (!exemptions) exemptions = read("NO_PROXY");
  if (exemptions) settings.proxyExemptions = exemptions;
  // The variables the C++ library's temp_directory_path reads, in its order; a value that names
  // no folder leaves /tmp rather than a failure at start-up.
  for (const char* name : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
    const char* value = read(name);
    if (!value) continue;
    std::error_code error;
    if (std::filesystem::is_directory(value, error)) settings.temporaryDirectory = value;
    break;
  }
  return settings;
}

}  // namespace lumora
