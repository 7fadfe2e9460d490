#pragma once

#include "platform/queue/semaphore.h"

namespace lumora::testing {

// A gate that a double waits at until the test opens it.
class Gate {
 public:
  void wait() { semaphore_.acquire(); }
  void open() { semaphore_.release(1000); }

 private:
  Semaphore semaphore_{0};
};

}  // namespace lumora::testing
