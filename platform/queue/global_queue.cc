/*
 * Blocks run concurrently from one shared deque. A detached worker thread starts whenever more
 * blocks are queued than workers are waiting, and each worker keeps taking blocks until it has
 * waited 30 seconds with nothing to do, then ends. Delayed blocks go through the shared
 * DelayedScheduler, which calls async() at their deadline.
 */
#include "platform/queue/global_queue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/queue/delayed_scheduler.h"

namespace lumora {
namespace {
constexpr auto kIdleWorkerLifetime = std::chrono::seconds(30);
}

struct GlobalQueue::State {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Block> blocks;
  size_t waitingWorkers = 0;

  void work() {
    std::unique_lock lock(mutex);
    while (true) {
      while (blocks.empty()) {
        ++waitingWorkers;
        bool woken = changed.wait_for(lock, kIdleWorkerLifetime, [&] { return !blocks.empty(); });
        --waitingWorkers;
        if (!woken) return;
      }
      Block block = std::move(blocks.front());
      blocks.pop_front();
      lock.unlock();
      block();
      block = nullptr;
      lock.lock();
    }
  }
};

GlobalQueue& GlobalQueue::userInitiated() {
  static GlobalQueue* queue = new GlobalQueue();
  return *queue;
}

GlobalQueue::GlobalQueue() : state_(new State()) {}

void GlobalQueue::async(Block block) {
  bool needsWorker;
  {
    std::lock_guard lock(state_->mutex);
    state_->blocks.push_back(std::move(block));
    // Each waiting worker takes one block; more blocks than waiting workers need a new one.
    needsWorker = state_->blocks.size() > state_->waitingWorkers;
  }
  // Example: with two workers waiting and an empty deque, a push makes the size 1, which is not
  // above 2, so one waiter is notified and no thread starts.
  if (needsWorker) {
    std::thread([state = state_] { state->work(); }).detach();
  } else {
    state_->changed.notify_one();
  }
}

void GlobalQueue::asyncAfter(Duration delay, Block block) {
  DelayedScheduler::shared().at(
      DelayedScheduler::Clock::now() + delay,
      [this, block = std::move(block)]() mutable { async(std::move(block)); });
}

}  // namespace lumora
