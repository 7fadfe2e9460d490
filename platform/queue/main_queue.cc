#include "platform/queue/main_queue.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace lumora {
namespace {

struct Binding {
  std::mutex mutex;
  std::shared_ptr<MainQueue> queue;
};

// Lives until the process ends: completions on background threads (a network answer arriving
// while the process exits) may still ask for the main queue after static destruction began.
Binding& binding() {
  static Binding* instance = new Binding();
  return *instance;
}

}  // namespace

std::shared_ptr<MainQueue> mainQueue() {
  auto& bound = binding();
  std::lock_guard lock(bound.mutex);
  if (!bound.queue) {
    std::fputs("No main queue is bound\n", stderr);
    std::abort();
  }
  return bound.queue;
}

void bindMainQueue(std::shared_ptr<MainQueue> queue) {
  std::shared_ptr<MainQueue> previous;
  {
    auto& bound = binding();
    std::lock_guard lock(bound.mutex);
    previous = std::exchange(bound.queue, std::move(queue));
  }
}

}  // namespace lumora
