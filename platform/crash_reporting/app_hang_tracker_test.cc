#include "platform/crash_reporting/app_hang_tracker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "testing/main_queue_test_base.h"

namespace lumora {
namespace {

using namespace std::chrono_literals;

class AppHangTrackerTest : public testing::MainQueueTestBase {
 protected:
  // A short threshold keeps the test quick; the product uses 2 s.
  static constexpr auto kThreshold = 200ms;

  void blockMainQueueFor(std::chrono::milliseconds duration) {
    loop->async([duration] { std::this_thread::sleep_for(duration); });
  }

  std::atomic<int> hangs{0};
  std::atomic<int64_t> reportedThreshold{0};
};

TEST_F(AppHangTrackerTest, ReportsEachHangOnce) {
  AppHangTracker tracker(loop, kThreshold, [this](std::chrono::milliseconds threshold) {
    reportedThreshold = threshold.count();
    ++hangs;
  });
  // Blocked for many thresholds: still one hang.
  blockMainQueueFor(kThreshold * 5);
  ASSERT_TRUE(runUntil([&] { return hangs == 1; }, 10s));
  runFor(kThreshold * 2);
  EXPECT_EQ(hangs, 1);
  EXPECT_EQ(reportedThreshold, kThreshold.count());

  // Once the main queue has answered, the next hang counts again.
  blockMainQueueFor(kThreshold * 3);
  EXPECT_TRUE(runUntil([&] { return hangs == 2; }, 10s));
}

TEST_F(AppHangTrackerTest, AnAnsweringMainQueueIsNoHang) {
  AppHangTracker tracker(loop, 1000ms, [this](std::chrono::milliseconds) { ++hangs; });
  // Busy, but never for a whole threshold.
  for (int i = 0; i < 6; ++i) {
    blockMainQueueFor(100ms);
    runFor(300ms);
  }
  EXPECT_EQ(hangs, 0);
}

TEST_F(AppHangTrackerTest, StopsWhileTheMainQueueIsBlocked) {
  auto tracker = std::make_unique<AppHangTracker>(loop, kThreshold,
                                                  [this](std::chrono::milliseconds) { ++hangs; });
  // Nobody drives the main queue: the tracker is waiting for an answer when it is stopped.
  std::this_thread::sleep_for(kThreshold * 4);
  tracker.reset();
  int seen = hangs;
  EXPECT_EQ(seen, 1);
  // Its pings still run later, harmlessly.
  runFor(50ms);
  EXPECT_EQ(hangs, seen);
}

}  // namespace
}  // namespace lumora
