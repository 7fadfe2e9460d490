#pragma once

#include <chrono>
#include <functional>

namespace lumora {

// One background thread that fires callbacks at their deadlines; queues build asyncAfter and
// timers on it. The callback must be quick: it normally only hands a block to a queue.
class DelayedScheduler {
 public:
  using Clock = std::chrono::steady_clock;

  // The process-wide scheduler. It belongs to the platform layer and is never destroyed.
  static DelayedScheduler& shared();

  void at(Clock::time_point deadline, std::function<void()> fire);

 private:
  DelayedScheduler();
  struct State;
  State* state_;
};

}  // namespace lumora
