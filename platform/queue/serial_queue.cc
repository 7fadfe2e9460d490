#include "platform/queue/serial_queue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/queue/delayed_scheduler.h"
#include "platform/queue/semaphore.h"

namespace lumora {

struct SerialQueue::Core {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<Block> blocks;
  bool stopping = false;
  std::thread thread;

  void push(Block block) {
    {
      std::lock_guard lock(mutex);
      blocks.push_back(std::move(block));
    }
    changed.notify_one();
  }

  void run() {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [&] { return stopping || !blocks.empty(); });
      if (blocks.empty()) return;
      Block block = std::move(blocks.front());
      blocks.pop_front();
      lock.unlock();
      block();
      block = nullptr;  // release captures on the queue, not under the lock
      lock.lock();
    }
  }
};

SerialQueue::SerialQueue(std::string label)
    : label_(std::move(label)), core_(std::make_shared<Core>()) {
  // The thread shares the core so that a queue released from its own block stays valid.
  core_->thread = std::thread([core = core_] { core->run(); });
}

SerialQueue::~SerialQueue() {
  {
    std::lock_guard lock(core_->mutex);
    core_->stopping = true;
  }
  core_->changed.notify_one();
  if (core_->thread.get_id() == std::this_thread::get_id()) {
    core_->thread.detach();  // the last owner let go from inside a block; the thread ends itself
  } else {
    core_->thread.join();
  }
}

void SerialQueue::async(Block block) {
  core_->push(std::move(block));
}

void SerialQueue::asyncAfter(Duration delay, Block block) {
  std::weak_ptr<Core> weak = core_;
  DelayedScheduler::shared().at(DelayedScheduler::Clock::now() + delay,
                                [weak, block = std::move(block)]() mutable {
                                  if (auto core = weak.lock()) core->push(std::move(block));
                                });
}

void SerialQueue::sync(const Block& block) {
  Semaphore done(0);
  async([&] {
    block();
    done.release();
  });
  done.acquire();
}

bool SerialQueue::isCurrent() const {
  return core_->thread.get_id() == std::this_thread::get_id();
}

}  // namespace lumora
