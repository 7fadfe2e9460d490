#pragma once

#include <mutex>
#include <optional>
#include <utility>

#include "platform/queue/semaphore.h"

namespace lumora {

// One value handed from the thread that produces it to the thread that waits for it: put()
// once, take() once. The producer may still be inside put() when take() returns, so both hold
// it through a shared_ptr.
template <typename T>
class HandOver {
 public:
  void put(T value) {
    {
      std::lock_guard lock(mutex_);
      value_.emplace(std::move(value));
    }
    ready_.release();
  }

  // Blocks until the value has been put.
  T take() {
    ready_.acquire();
    std::lock_guard lock(mutex_);
    return std::move(*value_);
  }

 private:
  std::mutex mutex_;
  std::optional<T> value_;
  Semaphore ready_{0};
};

}  // namespace lumora
