/*
 * Tests QtMainQueue on the test program's GUI thread. QTRY_COMPARE_WITH_TIMEOUT, qWaitFor and
 * qWait spin Qt's event loop, which is what runs the queued blocks and fires the delayed ones.
 */
#include "app/ui/qt_main_queue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace lumora::ui {
namespace {

using namespace std::chrono_literals;

TEST(QtMainQueueTest, BlocksFromSeveralThreadsRunOnTheGuiThreadInTheirOrder) {
  auto queue = std::make_shared<QtMainQueue>();
  std::mutex mutex;
  std::vector<std::pair<int, int>> ran;  // (thread, sequence)
  std::atomic<int> offGuiThread{0};
  QThread* gui = QThread::currentThread();

  std::vector<std::thread> threads;
  for (int t = 0; t < 3; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        queue->async([&, t, i] {
          if (QThread::currentThread() != gui || !queue->isCurrent()) ++offGuiThread;
          std::lock_guard lock(mutex);
          ran.emplace_back(t, i);
        });
      }
    });
  }
  for (auto& thread : threads) thread.join();
  // The three threads have queued all 600 blocks by now; the event loop runs until all of them
  // have run, or fails after ten seconds.
  QTRY_COMPARE_WITH_TIMEOUT(ran.size(), size_t{600}, 10000);

  EXPECT_EQ(offGuiThread.load(), 0);
  std::vector<int> next(3, 0);
  // Each thread's sequence must come back as 0, 1, 2 and so on, while blocks from different
  // threads may interleave freely.
  for (auto [thread, sequence] : ran) EXPECT_EQ(sequence, next[thread]++) << "thread " << thread;
}

TEST(QtMainQueueTest, IsCurrentOnlyOnTheGuiThread) {
  QtMainQueue queue;
  EXPECT_TRUE(queue.isCurrent());
  bool elsewhere = true;
  // Run from a plain std::thread, isCurrent compares that thread with the context's thread and
  // gives false.
  std::thread([&] { elsewhere = queue.isCurrent(); }).join();
  EXPECT_FALSE(elsewhere);
}

TEST(QtMainQueueTest, DelayedBlocksWaitTheirDelayWhereverTheyAreQueued) {
  auto queue = std::make_shared<QtMainQueue>();
  QElapsedTimer clock;
  clock.start();
  std::vector<std::pair<std::string, qint64>> ran;
  queue->asyncAfter(120ms, [&] { ran.emplace_back("gui", clock.elapsed()); });
  std::thread([&] {
    // Queued from another thread, this delay goes through a queued call and then a timer for what
    // is left, yet it still ends before the GUI thread's 120 ms block.
    queue->asyncAfter(60ms, [&] {
      EXPECT_TRUE(queue->isCurrent());
      ran.emplace_back("other", clock.elapsed());
    });
  }).join();
  queue->async([&] { ran.emplace_back("now", clock.elapsed()); });

  QTRY_COMPARE_WITH_TIMEOUT(ran.size(), size_t{3}, 5000);
  // "now" has no delay, so it runs first, before either timer fires.
  EXPECT_EQ(ran[0].first, "now");
  EXPECT_EQ(ran[1].first, "other");
  EXPECT_GE(ran[1].second, 60);
  EXPECT_EQ(ran[2].first, "gui");
  EXPECT_GE(ran[2].second, 120);
}

TEST(QtMainQueueTest, BlocksStillPendingWhenTheQueueGoesNeverRun) {
  bool ran = false;
  {
    // Destroyed on the GUI thread, the queue deletes its context at once, so the pending queued
    // call and its timer are dropped.
    QtMainQueue queue;
    queue.async([&] { ran = true; });
    queue.asyncAfter(10ms, [&] { ran = true; });
  }
  // 50 ms is long enough for both blocks to have run if they were still alive.
  QTest::qWait(50);
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace lumora::ui
