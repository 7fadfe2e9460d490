#include "platform/queue/main_queue.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace lumora {
namespace {
std::mutex gMutex;
std::shared_ptr<MainQueue> gMainQueue;
}  // namespace

std::shared_ptr<MainQueue> mainQueue() {
  std::lock_guard lock(gMutex);
  if (!gMainQueue) {
    std::fputs("No main queue is bound\n", stderr);
    std::abort();
  }
  return gMainQueue;
}

void bindMainQueue(std::shared_ptr<MainQueue> queue) {
  std::shared_ptr<MainQueue> previous;
  {
    std::lock_guard lock(gMutex);
    previous = std::exchange(gMainQueue, std::move(queue));
  }
}

}  // namespace lumora
