#pragma once

#include <memory>
#include <string>

#include "platform/queue/dispatch_queue.h"

namespace lumora {

// A serial queue with a label and a thread of its own: blocks run one at a time, in order.
// Destroying the queue runs the blocks already queued, then joins its thread.
class SerialQueue final : public DispatchQueue {
 public:
  explicit SerialQueue(std::string label);
  ~SerialQueue() override;
  SerialQueue(const SerialQueue&) = delete;
  SerialQueue& operator=(const SerialQueue&) = delete;

  void async(Block block) override;
  void asyncAfter(Duration delay, Block block) override;
  // Runs the block on the queue and waits for it. Never call it from the queue itself.
  void sync(const Block& block);

  const std::string& label() const { return label_; }
  // True when called from a block running on this queue.
  bool isCurrent() const;

 private:
  struct Core;
  std::string label_;
  std::shared_ptr<Core> core_;
};

}  // namespace lumora
