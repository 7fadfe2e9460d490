/*
 * Applies the user's environment to a libcurl handle: certificate authority file and folder, a
 * loopback proxy exemption when none is set, and any proxy authentication. It also holds the
 * application's User-Agent behind a mutex, for readers on any thread.
 */
#include "platform/url_session/curl_environment.h"

#include <cstdlib>
#include <mutex>

#include "platform/url_session/url_session.h"

namespace lumora {
namespace {

// A variable set to the empty string counts as unset.
const char* nonEmptyVariable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

std::mutex& userAgentMutex() {
  static auto* mutex = new std::mutex();
  return *mutex;
}

std::string& userAgentText() {
  // Leaked on purpose, so that a transfer thread still running at exit never sees it destroyed.
  static auto* text = new std::string();
  return *text;
}

}  // namespace

void applyUserEnvironment(CURL* handle) {
  // OpenSSL's own variable first; libcurl's command-line tool reads CURL_CA_BUNDLE, which
  // users of a company's authority often have set already.
  const char* file = nonEmptyVariable("SSL_CERT_FILE");
  if (!file) file = nonEmptyVariable("CURL_CA_BUNDLE");
  if (file) curl_easy_setopt(handle, CURLOPT_CAINFO, file);
  if (const char* folder = nonEmptyVariable("SSL_CERT_DIR")) {
    curl_easy_setopt(handle, CURLOPT_CAPATH, folder);
  }
  // Only when neither spelling of the variable exists is loopback exempted. An empty value still
  // counts as set here, unlike the certificate variables.
  if (!std::getenv("no_proxy") && !std::getenv("NO_PROXY")) {
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  }
  curl_easy_setopt(handle, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_ANY));
}

std::string applicationUserAgent() {
  std::lock_guard lock(userAgentMutex());
  return userAgentText();
}

void setApplicationUserAgent(std::string_view userAgent) {
  std::lock_guard lock(userAgentMutex());
  userAgentText() = userAgent;
}

}  // namespace lumora
