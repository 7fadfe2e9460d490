#include "platform/crash_reporting/app_hang_tracker.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace lumora {

// What the tracker's thread and the blocks on the main queue share; the blocks may outlive the
// tracker.
struct AppHangTracker::Shared {
  std::mutex mutex;
  std::condition_variable changed;
  uint64_t answered = 0;  // the last ping the main queue ran
  bool stopping = false;
};

AppHangTracker::AppHangTracker(std::shared_ptr<MainQueue> mainQueue,
                               std::chrono::milliseconds threshold, HangHandler onHang)
    : mainQueue_(std::move(mainQueue)),
      threshold_(threshold),
      onHang_(std::move(onHang)),
      shared_(std::make_shared<Shared>()),
      thread_([this] { watch(); }) {}

AppHangTracker::~AppHangTracker() {
  stop();
}

void AppHangTracker::stop() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
  }
  shared_->changed.notify_all();
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

void AppHangTracker::watch() {
  // Pings follow each other closely enough that a hang is seen within a fraction of the
  // threshold after it began.
  const auto pause = std::max(std::chrono::milliseconds(1),
                              std::min(threshold_ / 4, std::chrono::milliseconds(250)));
  uint64_t ping = 0;
  std::unique_lock lock(shared_->mutex);
  while (!shared_->stopping) {
    ++ping;
    lock.unlock();
    mainQueue_->async([shared = shared_, ping] {
      {
        std::lock_guard answerLock(shared->mutex);
        shared->answered = ping;
      }
      shared->changed.notify_all();
    });
    lock.lock();
    auto answered = [&] { return shared_->stopping || shared_->answered >= ping; };
    if (!shared_->changed.wait_for(lock, threshold_, answered)) {
      lock.unlock();
      onHang_(threshold_);
      lock.lock();
      shared_->changed.wait(lock, answered);
    }
    shared_->changed.wait_for(lock, pause, [&] { return shared_->stopping; });
  }
}

}  // namespace lumora
