#pragma once

#include <curl/curl.h>

#include <functional>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lumora {

// The one thread that drives every transfer of the process on one libcurl multi handle. Being in
// one multi handle is what lets transfers share connections: requests one after another reuse
// the connection an earlier one left open, and requests that start together to one host go as
// streams of one HTTP/2 connection (one TLS handshake) where the server speaks HTTP/2.
// libcurl calls a transfer's callbacks on this thread. Belongs to the platform layer and lives
// until the process ends.
class CurlTransferLoop {
 public:
  // Called on the loop's thread once the transfer has ended and its handle has left the loop.
  using Finished = std::function<void(CURLcode)>;

  static CurlTransferLoop& shared();

  // Starts `handle`'s transfer. Until `finished` is called, the handle belongs to the loop.
  void add(CURL* handle, Finished finished);
  // Has the loop look at its transfers at once (their progress callbacks run), rather than at
  // its next turn: for a transfer that was cancelled while nothing arrives.
  void wakeUp();

 private:
  CurlTransferLoop();
  void run();
  void startAdded();
  void endFinished();

  CURLM* const multi_;
  std::mutex mutex_;
  std::vector<std::pair<CURL*, Finished>> added_;  // guarded by mutex_
  // The loop thread's own.
  std::unordered_map<CURL*, Finished> running_;
};

}  // namespace lumora
