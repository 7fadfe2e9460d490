#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "platform/queue/main_queue.h"

namespace lumora {

// Watches the main queue from a thread of its own: it queues a small block on the main queue
// and, when that block has not run within `threshold`, reports one hang; the next hang can be
// reported once the main queue has answered again.
class AppHangTracker {
 public:
  // Called on the tracker's thread, once per hang.
  using HangHandler = std::function<void(std::chrono::milliseconds threshold)>;

  AppHangTracker(std::shared_ptr<MainQueue> mainQueue, std::chrono::milliseconds threshold,
                 HangHandler onHang);
  // Stops watching (see stop()).
  ~AppHangTracker();
  AppHangTracker(const AppHangTracker&) = delete;
  AppHangTracker& operator=(const AppHangTracker&) = delete;

  // Stops watching and joins the thread; blocks still queued on the main queue do nothing.
  void stop();

 private:
  struct Shared;
  void watch();

  const std::shared_ptr<MainQueue> mainQueue_;
  const std::chrono::milliseconds threshold_;
  const HangHandler onHang_;
  const std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace lumora
