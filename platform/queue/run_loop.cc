#include "platform/queue/run_loop.h"

#include "platform/queue/delayed_scheduler.h"

namespace lumora {

RunLoop::RunLoop() : owner_(std::this_thread::get_id()) {}

void RunLoop::async(Block block) {
  {
    std::lock_guard lock(mutex_);
    blocks_.push_back(std::move(block));
  }
  changed_.notify_all();
}

void RunLoop::asyncAfter(Duration delay, Block block) {
  std::weak_ptr<RunLoop> weak = weak_from_this();
  DelayedScheduler::shared().at(DelayedScheduler::Clock::now() + delay,
                                [weak, block = std::move(block)]() mutable {
                                  if (auto loop = weak.lock()) loop->async(std::move(block));
                                });
}

bool RunLoop::isCurrent() const {
  return std::this_thread::get_id() == owner_;
}

bool RunLoop::runUntil(const std::function<bool()>& done, Duration timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    if (done()) return true;
    std::unique_lock lock(mutex_);
    if (!changed_.wait_until(lock, deadline, [&] { return !blocks_.empty(); })) {
      lock.unlock();
      return done();
    }
    Block block = std::move(blocks_.front());
    blocks_.pop_front();
    lock.unlock();
    block();
  }
}

void RunLoop::runFor(Duration duration) {
  runUntil([] { return false; }, duration);
}

void RunLoop::drain() {
  while (true) {
    std::unique_lock lock(mutex_);
    if (blocks_.empty()) return;
    Block block = std::move(blocks_.front());
    blocks_.pop_front();
    lock.unlock();
    block();
  }
}

}  // namespace lumora
