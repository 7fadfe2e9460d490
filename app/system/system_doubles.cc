#include "app/system/system_doubles.h"

#include "platform/queue/main_queue.h"

namespace lumora::testing {

void FakeRunningBrowserChecker::askUserToQuitBrowser(const RunningApplication&) {
  asked = true;
  // The browser quits on its own time, on another thread, as the real poll does.
  threads_.emplace_back([this] {
    if (quitGate) quitGate->wait();
    running.reset();
    semaphore_.release();
  });
}

namespace {
// The last owner may let go on one of these threads itself.
void joinAll(std::vector<std::thread>& threads) {
  for (auto& t : threads) {
    if (t.get_id() == std::this_thread::get_id()) {
      t.detach();
    } else {
      t.join();
    }
  }
}
}  // namespace

FakeRunningBrowserChecker::~FakeRunningBrowserChecker() {
  joinAll(threads_);
}

Result<void> FakeDefaultBrowserSetter::setBrowserAsDefault(const Url&,
                                                           std::function<void()> completion) {
  ++count;
  if (!result) return result;
  if (!callsCompletion) return {};
  if (completesLaterOnAnotherThread) {
    threads_.emplace_back([completion] { completion(); });
  } else {
    completion();
  }
  return {};
}

FakeDefaultBrowserSetter::~FakeDefaultBrowserSetter() {
  joinAll(threads_);
}

}  // namespace lumora::testing
