#pragma once

#include <sys/types.h>
#include <optional>

#include "platform/queue/semaphore.h"
#include "platform/url/url.h"

namespace lumora {

// A running copy of the browser.
struct RunningApplication {
  pid_t processIdentifier = 0;
  Url bundleURL;
};

// Why an interface: the flow waits for a running browser to quit without knowing how it is
// found or asked. The real one is BrowserRunningDetector.
class RunningBrowserChecker {
 public:
  virtual ~RunningBrowserChecker() = default;
  virtual std::optional<RunningApplication> findRunningBrowser() = 0;
  // Returns at once; semaphore() is signalled once the browser has quit.
  virtual void askUserToQuitBrowser(const RunningApplication& app) = 0;
  virtual Semaphore& semaphore() = 0;
};

}  // namespace lumora
