#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "platform/queue/main_queue.h"
#include "platform/queue/run_loop.h"

namespace lumora::testing {

// Binds a fresh RunLoop as the main queue for each test; the test drives it with runUntil.
class MainQueueTestBase : public ::testing::Test {
 protected:
  MainQueueTestBase() : loop(std::make_shared<RunLoop>()) { bindMainQueue(loop); }

  bool runUntil(const std::function<bool()>& done,
                std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    return loop->runUntil(done, timeout);
  }

  void runFor(std::chrono::milliseconds duration) { loop->runFor(duration); }

  std::shared_ptr<RunLoop> loop;
};

}  // namespace lumora::testing
