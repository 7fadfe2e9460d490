/*
 * Pending callbacks sit in a multimap ordered by deadline, and one detached thread runs them for
 * the life of the process. at() adds an entry under the mutex and wakes that thread, which sleeps
 * until the earliest deadline or the next change.
 */
#include "platform/queue/delayed_scheduler.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace lumora {

struct DelayedScheduler::State {
  std::mutex mutex;
  std::condition_variable changed;
  // A multimap lets equal deadlines coexist, and those fire in the order they were added.
  std::multimap<Clock::time_point, std::function<void()>> pending;
};

DelayedScheduler& DelayedScheduler::shared() {
  static DelayedScheduler* scheduler = new DelayedScheduler();
  return *scheduler;
}

DelayedScheduler::DelayedScheduler() : state_(new State()) {
  std::thread([state = state_] {
    std::unique_lock lock(state->mutex);
    while (true) {
      if (state->pending.empty()) {
        state->changed.wait(lock);
        continue;
      }
      auto first = state->pending.begin();
      if (Clock::now() < first->first) {
        state->changed.wait_until(lock, first->first);
        continue;
      }
      auto fire = std::move(first->second);
      state->pending.erase(first);
      // The lock is released while the callback runs, so a callback that calls at() does not
      // deadlock.
      lock.unlock();
      fire();
      lock.lock();
    }
  }).detach();
}

void DelayedScheduler::at(Clock::time_point deadline, std::function<void()> fire) {
  {
    std::lock_guard lock(state_->mutex);
    state_->pending.emplace(deadline, std::move(fire));
  }
  state_->changed.notify_one();
}

}  // namespace lumora
