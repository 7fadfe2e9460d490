#pragma once

#include <chrono>
#include <functional>

namespace lumora {

using Block = std::function<void()>;
using Duration = std::chrono::steady_clock::duration;

// What every queue offers: run a block later, in order, on the queue's own thread(s).
// Implemented by SerialQueue, the global queue and the main queue (RunLoop, or Qt's loop).
class DispatchQueue {
 public:
  virtual ~DispatchQueue() = default;

  virtual void async(Block block) = 0;
  // Queues the block once `delay` has passed; blocks still pending when the queue is gone never
  // run.
  virtual void asyncAfter(Duration delay, Block block) = 0;
};

}  // namespace lumora
