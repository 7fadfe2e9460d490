#include "platform/url_session/curl_handle_pool.h"

#include <mutex>
#include <vector>

namespace lumora::curl_handle_pool {
namespace {

// More idle handles than transfers that ever run at once would only hold connections open.
constexpr size_t kMaximumIdle = 4;

struct Pool {
  std::mutex mutex;
  std::vector<CURL*> idle;  // the most recently used last
};

Pool& pool() {
  static auto* instance = new Pool();
  return *instance;
}

}  // namespace

CURL* take() {
  {
    std::lock_guard lock(pool().mutex);
    if (!pool().idle.empty()) {
      // The handle used last is the likeliest to hold a connection the server has kept open.
      CURL* handle = pool().idle.back();
      pool().idle.pop_back();
      return handle;
    }
  }
  return curl_easy_init();
}

void giveBack(CURL* handle) {
  if (handle == nullptr) return;
  // Forgets the options (callbacks pointing at the finished transfer among them); keeps the
  // open connections.
  curl_easy_reset(handle);
  {
    std::lock_guard lock(pool().mutex);
    if (pool().idle.size() < kMaximumIdle) {
      pool().idle.push_back(handle);
      return;
    }
  }
  curl_easy_cleanup(handle);
}

}  // namespace lumora::curl_handle_pool
