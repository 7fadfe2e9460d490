/*
 * Hand-written doubles for the system-integration interfaces; each records its calls in a public
 * counter or flag and returns whatever the test stores in its public fields.
 * FakeRunningBrowserChecker and FakeDefaultBrowserSetter can act on threads of their own, which
 * their destructors join or detach.
 */
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/system/running_browser_checker.h"
#include "app/system/system_integration.h"
#include "testing/gate.h"

// Test doubles of this folder's interfaces.
namespace lumora::testing {

// findRunningBrowser returns `running`; a quit request clears it on another thread and then
// releases the semaphore once.
class FakeRunningBrowserChecker : public RunningBrowserChecker {
 public:
  std::optional<RunningApplication> findRunningBrowser() override { return running; }
  void askUserToQuitBrowser(const RunningApplication& app) override;
  Semaphore& semaphore() override { return semaphore_; }

  std::optional<RunningApplication> running;
  std::atomic<bool> asked{false};
  Gate* quitGate = nullptr;  // the "browser" quits once the test opens it

 private:
  Semaphore semaphore_{0};
  std::vector<std::thread> threads_;
  friend class FakeRunningBrowserCheckerJoiner;

 public:
  ~FakeRunningBrowserChecker() override;
};

class FakeLoginItemSetter : public LoginItemSetter {
 public:
  void addLoginItem(const Url&) override { ++count; }
  std::atomic<int> count{0};
};

class FakeDockSetter : public DockSetter {
 public:
  Result<void> addBrowserToDock(const Url&) override {
    ++count;
    return result;
  }
  Result<void> result;
  std::atomic<int> count{0};
};

class FakeDefaultBrowserSetter : public DefaultBrowserSetter {
 public:
  Result<void> setBrowserAsDefault(const Url& appFileURL,
                                   std::function<void()> completion) override;
  ~FakeDefaultBrowserSetter() override;

  // False makes the call succeed without ever calling completion.
  bool callsCompletion = true;
  bool completesLaterOnAnotherThread = false;
  // A failing value is returned after count is raised, and completion is not called.
  Result<void> result;
  std::atomic<int> count{0};

 private:
  std::vector<std::thread> threads_;
};

}  // namespace lumora::testing
