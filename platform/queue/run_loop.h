#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/queue/main_queue.h"

namespace lumora {

// A main queue driven by hand: the thread that calls run…() executes the queued blocks.
// Tests and the console tools use it in place of the application's event loop.
class RunLoop final : public MainQueue, public std::enable_shared_from_this<RunLoop> {
 public:
  RunLoop();

  void async(Block block) override;
  void asyncAfter(Duration delay, Block block) override;
  bool isCurrent() const override;

  // Runs blocks until `done` holds (checked after every block and every few milliseconds) or
  // `timeout` passes; returns whether `done` held.
  bool runUntil(const std::function<bool()>& done, Duration timeout);
  // Runs blocks until `done` holds, checked after every block only: for a condition that only
  // this loop's own blocks change. Sleeps while nothing is queued.
  void run(const std::function<bool()>& done);
  // Runs blocks for the given time.
  void runFor(Duration duration);
  // Runs what is queued now, without waiting.
  void drain();

 private:
  // Takes the first queued block and runs it with the lock released; there must be one.
  void runFirst(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Block> blocks_;
  std::thread::id owner_;
};

}  // namespace lumora
