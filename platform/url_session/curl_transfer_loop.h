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
  // Asked on the loop's thread at every turn: true ends the transfer there.
  using StopRequested = std::function<bool()>;

  static CurlTransferLoop& shared();

  // Starts `handle`'s transfer. Until `finished` is called, the handle belongs to the loop. A
  // transfer whose `stopRequested` says so is taken out of the loop (libcurl's way to stop a
  // transfer, which also frees what its response had set up) and finishes with
  // CURLE_ABORTED_BY_CALLBACK.
  void add(CURL* handle, StopRequested stopRequested, Finished finished);
  // Has the loop take its next turn at once: for a transfer whose stop was just requested.
  void wakeUp();

 private:
  CurlTransferLoop();
  void run();
  struct Transfer {
    StopRequested stopRequested;
    Finished finished;
  };

  void startAdded();
  void endFinished();
  void endStopped();

  CURLM* const multi_;
  std::mutex mutex_;
  std::vector<std::pair<CURL*, Transfer>> added_;  // guarded by mutex_
  // The loop thread's own.
  std::unordered_map<CURL*, Transfer> running_;
};

}  // namespace lumora
