#include "platform/url_session/curl_share.h"

#include <array>
#include <mutex>

namespace lumora {
namespace {

// One lock per kind of shared data, as libcurl asks: the loop's thread uses the share, and so
// does a task's thread when it cleans its handle up.
std::array<std::mutex, CURL_LOCK_DATA_LAST>& locks() {
  static auto* mutexes = new std::array<std::mutex, CURL_LOCK_DATA_LAST>();
  return *mutexes;
}

void lock(CURL*, curl_lock_data data, curl_lock_access, void*) {
  locks()[data].lock();
}
void unlock(CURL*, curl_lock_data data, void*) {
  locks()[data].unlock();
}

}  // namespace

CURLSH* curlShare() {
  static CURLSH* share = [] {
    CURLSH* created = curl_share_init();
    curl_share_setopt(created, CURLSHOPT_LOCKFUNC, &lock);
    curl_share_setopt(created, CURLSHOPT_UNLOCKFUNC, &unlock);
    curl_share_setopt(created, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    curl_share_setopt(created, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    return created;
  }();
  return share;
}

}  // namespace lumora
