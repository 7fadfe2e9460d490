#include "platform/queue/repeating_timer.h"

#include <mutex>

namespace lumora {

struct RepeatingTimer::State {
  std::recursive_mutex mutex;  // recursive: a tick may invalidate its own timer
  bool valid = true;
  DispatchQueue* queue;
  Duration interval;
  Block tick;
};

namespace {

// Each tick runs on the queue and arms the next one from there, so the queue is alive whenever
// it is touched.
void arm(std::shared_ptr<RepeatingTimer::State> state) {
  DispatchQueue* queue = state->queue;
  Duration interval = state->interval;
  queue->asyncAfter(interval, [state = std::move(state)] {
    std::lock_guard lock(state->mutex);
    if (!state->valid) return;
    state->tick();
    if (state->valid) arm(state);
  });
}

}  // namespace

RepeatingTimer::RepeatingTimer(DispatchQueue& queue, Duration interval, Block tick)
    : state_(std::make_shared<State>()) {
  state_->queue = &queue;
  state_->interval = interval;
  state_->tick = std::move(tick);
  arm(state_);
}

RepeatingTimer::~RepeatingTimer() {
  invalidate();
}

void RepeatingTimer::invalidate() {
  std::lock_guard lock(state_->mutex);
  state_->valid = false;
}

}  // namespace lumora
