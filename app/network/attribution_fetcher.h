#pragma once

#include <functional>
#include <string>

namespace lumora {

// Why an interface: the pipeline starts and awaits the attribution request without knowing
// its server or its retries. The real one is Tessera.
class AttributionFetcher {
 public:
  virtual ~AttributionFetcher() = default;
  // Returns at once; the request continues elsewhere.
  virtual void start(const std::string& appInstanceUid) = 0;
  // Blocks until the request has finished; `progress` gets 1.0 once, at the finish.
  virtual void waitUntilFinished(std::function<void(double)> progress) = 0;
};

}  // namespace lumora
