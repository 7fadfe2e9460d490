#pragma once

#include <memory>

#include "platform/queue/dispatch_queue.h"

namespace lumora {

// A repeating timer whose ticks run on a queue; stopped by invalidate() or by destruction.
// invalidate() waits for a tick that is running on another thread, so after it returns no tick
// runs any more and what the ticks capture may be released.
class RepeatingTimer {
 public:
  RepeatingTimer(DispatchQueue& queue, Duration interval, Block tick);
  ~RepeatingTimer();
  RepeatingTimer(const RepeatingTimer&) = delete;
  RepeatingTimer& operator=(const RepeatingTimer&) = delete;

  void invalidate();

  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace lumora
