/*
 * Applies explicit NetworkSettings to a libcurl handle: the authority file and folder when
 * non-empty, the proxy exemptions or a loopback default, and any proxy authentication scheme. It
 * also keeps the application's User-Agent under a mutex, read by every transfer and set once by
 * the application.
 */
#include "platform/url_session/curl_network_settings.h"

#include <mutex>

#include "platform/url_session/url_session.h"

namespace lumora {
namespace {

std::mutex& userAgentMutex() {
  static auto* mutex = new std::mutex();
  return *mutex;
}

std::string& userAgentText() {
  static auto* text = new std::string();
  return *text;
}

}  // namespace

void applyNetworkSettings(CURL* handle, const NetworkSettings& settings) {
  // libcurl copies the texts it is given.
  if (!settings.trustedAuthoritiesFile.empty()) {
    curl_easy_setopt(handle, CURLOPT_CAINFO, settings.trustedAuthoritiesFile.c_str());
  }
  if (!settings.trustedAuthoritiesFolder.empty()) {
    curl_easy_setopt(handle, CURLOPT_CAPATH, settings.trustedAuthoritiesFolder.c_str());
  }
  // Set either way, so that libcurl does not look for no_proxy itself.
  curl_easy_setopt(handle, CURLOPT_NOPROXY,
                   settings.proxyExemptions.value_or("localhost,127.0.0.1,::1").c_str());
  curl_easy_setopt(handle, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_ANY));
}

std::string applicationUserAgent() {
  std::lock_guard lock(userAgentMutex());
  return userAgentText();
}

// Affects only transfers built after this call; running ones keep the agent they read.
void setApplicationUserAgent(std::string_view userAgent) {
  std::lock_guard lock(userAgentMutex());
  userAgentText() = userAgent;
}

}  // namespace lumora
