/*
 * Queued blocks sit in a mutex-guarded deque that async() fills from any thread. The run methods
 * take them one at a time on the calling thread, each through runFirst, with the lock released
 * while the block runs. Delayed blocks go through the shared DelayedScheduler and come back in
 * through async().
 */
#include "platform/queue/run_loop.h"

#include <algorithm>

#include "platform/queue/delayed_scheduler.h"

namespace lumora {
namespace {
constexpr auto kPollInterval = std::chrono::milliseconds(5);
}

RunLoop::RunLoop() : owner_(std::this_thread::get_id()) {}

void RunLoop::async(Block block) {
  {
    std::lock_guard lock(mutex_);
    blocks_.push_back(std::move(block));
  }
  changed_.notify_all();
}

void RunLoop::asyncAfter(Duration delay, Block block) {
  // weak_from_this() is empty unless the loop is owned by a shared_ptr; the weak pointer lets a
  // loop destroyed before the deadline drop the block.
  std::weak_ptr<RunLoop> weak = weak_from_this();
  DelayedScheduler::shared().at(DelayedScheduler::Clock::now() + delay,
                                [weak, block = std::move(block)]() mutable {
                                  if (auto loop = weak.lock()) loop->async(std::move(block));
                                });
}

bool RunLoop::isCurrent() const {
  return std::this_thread::get_id() == owner_;
}

void RunLoop::runFirst(std::unique_lock<std::mutex>& lock) {
  Block block = std::move(blocks_.front());
  blocks_.pop_front();
  lock.unlock();
  block();
}

bool RunLoop::runUntil(const std::function<bool()>& done, Duration timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    if (done()) return true;
    std::unique_lock lock(mutex_);
    // The condition may be made true by another thread without a block being queued, so it is
    // looked at again every few milliseconds.
    auto wakeUp = std::min(deadline, std::chrono::steady_clock::now() + kPollInterval);
    if (!changed_.wait_until(lock, wakeUp, [&] { return !blocks_.empty(); })) {
      lock.unlock();
      // Example: a 12 ms timeout gives wake-ups at about 5, 10 and 12 ms, and only at the last is
      // done() asked one final time and its answer returned.
      if (std::chrono::steady_clock::now() >= deadline) return done();
      continue;
    }
    runFirst(lock);
  }
}

void RunLoop::run(const std::function<bool()>& done) {
  while (!done()) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !blocks_.empty(); });
    runFirst(lock);
  }
}

void RunLoop::runFor(Duration duration) {
  runUntil([] { return false; }, duration);
}

void RunLoop::drain() {
  while (true) {
    std::unique_lock lock(mutex_);
    if (blocks_.empty()) return;
    runFirst(lock);
  }
}

}  // namespace lumora
