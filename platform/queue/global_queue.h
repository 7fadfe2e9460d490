#pragma once

#include "platform/queue/dispatch_queue.h"

namespace lumora {

// The user-initiated global queue. Blocks run concurrently and it never starves: when every
// worker is busy (the pipeline, the fallback look-up and attribution wait for minutes by
// design) a new worker thread starts, so a block queued here always runs. Idle workers end.
class GlobalQueue final : public DispatchQueue {
 public:
  // The process-wide queue. It belongs to the platform layer and is never destroyed.
  static GlobalQueue& userInitiated();

  void async(Block block) override;
  void asyncAfter(Duration delay, Block block) override;

 private:
  GlobalQueue();
  struct State;
  State* state_;
};

}  // namespace lumora
