#pragma once

#include <memory>

#include "platform/queue/dispatch_queue.h"

namespace lumora {

// The main queue: windows, alerts, delegate calls and termination run here. The application
// binds it to Qt's event loop; tests and tools bind it to a RunLoop that they drive themselves.
class MainQueue : public DispatchQueue {
 public:
  // True on the thread that runs the main queue's blocks.
  virtual bool isCurrent() const = 0;
};

// The main queue bound for this process (shared, so that a rebinding never leaves a caller with
// a dangling queue). Calling it before one is bound is a programming error.
std::shared_ptr<MainQueue> mainQueue();
// Binds the process's main queue. Tests bind a fresh RunLoop each.
void bindMainQueue(std::shared_ptr<MainQueue> queue);

}  // namespace lumora
