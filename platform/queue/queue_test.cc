/*
 * Checks the queue layer: order and exclusion on a serial queue, delayed blocks and how they are
 * dropped once their queue is gone, the global queue's growth while its workers are blocked, the
 * two ways a RunLoop is driven, and a repeating timer stopped from outside and from its own tick.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "platform/queue/global_queue.h"
#include "platform/queue/repeating_timer.h"
#include "platform/queue/run_loop.h"
#include "platform/queue/semaphore.h"
#include "platform/queue/serial_queue.h"

namespace lumora {
namespace {

using namespace std::chrono_literals;

TEST(SerialQueueTest, RunsBlocksOneAtATimeInOrder) {
  SerialQueue queue("org.lumora.test.serial");
  std::vector<int> seen;  // touched only on the queue
  // Counts the blocks inside their body at once; a nonzero value on entry means two ran together.
  std::atomic<int> running{0};
  std::atomic<bool> overlapped{false};
  for (int i = 0; i < 200; ++i) {
    queue.async([&, i] {
      if (running.fetch_add(1) != 0) overlapped = true;
      seen.push_back(i);
      running.fetch_sub(1);
    });
  }
  // An empty block queued last returns only after all 200 earlier ones ran, so seen may be read
  // here.
  queue.sync([] {});
  EXPECT_FALSE(overlapped);
  ASSERT_EQ(seen.size(), 200u);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(seen[i], i);
}

TEST(SerialQueueTest, KnowsWhetherItIsTheCurrentQueue) {
  SerialQueue queue("org.lumora.test.current");
  bool inside = false;
  queue.sync([&] { inside = queue.isCurrent(); });
  EXPECT_TRUE(inside);
  EXPECT_FALSE(queue.isCurrent());
}

TEST(SerialQueueTest, DelayedBlockRunsAfterItsDelayAndNotAfterTheQueueIsGone) {
  Semaphore ran(0);
  auto start = std::chrono::steady_clock::now();
  std::chrono::steady_clock::duration waited{};
  {
    SerialQueue queue("org.lumora.test.after");
    queue.asyncAfter(50ms, [&] {
      waited = std::chrono::steady_clock::now() - start;
      ran.release();
    });
    ran.acquire();
  }
  // waited is written on the queue before ran is released, and the queue's thread is joined at the
  // closing brace, so this read comes after the write.
  EXPECT_GE(waited, 50ms);

  std::atomic<bool> lateBlockRan{false};
  {
    // The queue is gone long before the block's time, even on a loaded machine.
    SerialQueue queue("org.lumora.test.gone");
    queue.asyncAfter(300ms, [&] { lateBlockRan = true; });
  }
  // 600 ms covers the 300 ms deadline with margin; by then the scheduler finds the queue's core
  // expired and drops the block.
  std::this_thread::sleep_for(600ms);
  EXPECT_FALSE(lateBlockRan);
}

TEST(GlobalQueueTest, NeverStarvesWhileEarlierBlocksAreBlocked) {
  // Many more blocked blocks than cores: the last block must still run and release them all.
  constexpr int kBlocked = 12;
  Semaphore release(0);
  Semaphore finished(0);
  for (int i = 0; i < kBlocked; ++i) {
    GlobalQueue::userInitiated().async([&] {
      release.acquire();
      finished.release();
    });
  }
  // This thirteenth block needs a worker of its own while twelve are blocked on release;
  // release(kBlocked) then lets all twelve finish.
  GlobalQueue::userInitiated().async([&] { release.release(kBlocked); });
  for (int i = 0; i < kBlocked; ++i) {
    ASSERT_TRUE(finished.try_acquire_for(10s)) << "block " << i << " never ran";
  }
}

TEST(RunLoopTest, RunsQueuedAndDelayedBlocksOnTheCallingThread) {
  auto loop = std::make_shared<RunLoop>();
  std::vector<std::string> order;
  std::thread::id ranOn;
  // Queued first but due after 30 ms, so the block queued from the other thread runs before it.
  loop->asyncAfter(30ms, [&] { order.push_back("delayed"); });
  std::thread([&] {
    loop->async([&] {
      order.push_back("queued");
      ranOn = std::this_thread::get_id();
    });
  }).join();
  EXPECT_TRUE(loop->runUntil([&] { return order.size() == 2; }, 5s));
  EXPECT_EQ(order, (std::vector<std::string>{"queued", "delayed"}));
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_FALSE(loop->runUntil([] { return false; }, 10ms));
}

// The console's loop: blocks queued from another thread, later than it started to wait, wake it;
// it stops after the block that ends it and leaves what came after that block queued.
TEST(RunLoopTest, RunStopsAfterTheBlockThatEndsIt) {
  auto loop = std::make_shared<RunLoop>();
  std::vector<std::string> order;  // touched only by the loop's blocks
  bool quit = false;
  std::thread feeder([&] {
    std::this_thread::sleep_for(20ms);
    loop->async([&] { order.push_back("first"); });
    loop->async([&] {
      order.push_back("quit");
      quit = true;
    });
    loop->async([&] { order.push_back("after"); });
  });
  loop->run([&] { return quit; });
  feeder.join();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "quit"}));
  loop->drain();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "quit", "after"}));
}

TEST(RepeatingTimerTest, TicksUntilInvalidatedAndNeverAfter) {
  SerialQueue queue("org.lumora.test.timer");
  std::atomic<int> ticks{0};
  RepeatingTimer timer(queue, 5ms, [&] { ticks.fetch_add(1); });
  while (ticks.load() < 3) std::this_thread::sleep_for(1ms);
  timer.invalidate();
  int atStop = ticks.load();
  std::this_thread::sleep_for(40ms);
  EXPECT_EQ(ticks.load(), atStop);
}

TEST(RepeatingTimerTest, TickMayInvalidateItsOwnTimer) {
  SerialQueue queue("org.lumora.test.selfstop");
  std::atomic<int> ticks{0};
  std::unique_ptr<RepeatingTimer> timer;
  Semaphore stopped(0);
  // Made inside a block on the same serial queue, so no tick, itself a block on that queue, can
  // run before timer is assigned.
  queue.sync([&] {
    timer = std::make_unique<RepeatingTimer>(queue, 2ms, [&] {
      if (ticks.fetch_add(1) == 1) {
        // The second tick invalidates its own timer; the recursive mutex lets it lock again.
        timer->invalidate();
        stopped.release();
      }
    });
  });
  stopped.acquire();
  std::this_thread::sleep_for(20ms);
  // Exactly two: the tick that invalidated does not re-arm, and no tick follows it.
  EXPECT_EQ(ticks.load(), 2);
  queue.sync([&] { timer.reset(); });
}

}  // namespace
}  // namespace lumora
