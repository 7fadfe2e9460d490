/*
 * Keeps one process-wide libcurl share object, created on first request, that pools connections,
 * TLS sessions and name look-ups among transfers. Callers receive shared ownership. Resetting the
 * slot only detaches the current share: transfers still holding it keep it working. The next
 * request then builds a fresh share.
 */
#include "platform/url_session/curl_connection_cache.h"

#include <array>
#include <mutex>

#include "platform/url_session/url_session.h"

namespace lumora {
namespace {

// One lock per kind of shared data, as libcurl asks; transfers run on threads of their own.
struct Locks {
  // Indexed by the curl_lock_data value libcurl passes, so every kind of data has its own lock.
  std::array<std::mutex, CURL_LOCK_DATA_LAST> mutexes;
};

void lock(CURL*, curl_lock_data data, curl_lock_access, void* locks) {
  static_cast<Locks*>(locks)->mutexes[data].lock();
}
void unlock(CURL*, curl_lock_data data, void* locks) {
  static_cast<Locks*>(locks)->mutexes[data].unlock();
}

std::shared_ptr<CURLSH> makeCache() {
  auto* locks = new Locks();
  CURLSH* share = curl_share_init();
  curl_share_setopt(share, CURLSHOPT_LOCKFUNC, &lock);
  curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, &unlock);
  curl_share_setopt(share, CURLSHOPT_USERDATA, locks);
  curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
  curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  // The locks are freed only after the share is cleaned up, since the share's lock callbacks point
  // at them.
  return std::shared_ptr<CURLSH>(share, [locks](CURLSH* done) {
    curl_share_cleanup(done);
    delete locks;
  });
}

std::mutex& cacheMutex() {
  // Allocated and never freed, so it outlives static destruction at exit.
  static auto* mutex = new std::mutex();
  return *mutex;
}

std::shared_ptr<CURLSH>& currentCache() {
  static auto* cache = new std::shared_ptr<CURLSH>();
  return *cache;
}

}  // namespace

std::shared_ptr<CURLSH> curlConnectionCache() {
  std::lock_guard guard(cacheMutex());
  if (!currentCache()) currentCache() = makeCache();
  return currentCache();
}

void closeIdleConnections() {
  std::shared_ptr<CURLSH> old;
  {
    std::lock_guard guard(cacheMutex());
    // Leaves the slot empty, so the next curlConnectionCache call builds a new share.
    old = std::move(currentCache());
  }
  // Dropped here, outside the lock: the last holder closes the connections.
}

}  // namespace lumora
