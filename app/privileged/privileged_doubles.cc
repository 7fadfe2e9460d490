#include "app/privileged/privileged_doubles.h"

namespace lumora::testing {

Result<SuccessfulInstallationType> FakeAppInstaller::install(const Url&,
                                                             std::function<void(double)> progress) {
  ++installCount;
  if (browserRunning && browserRunning()) browserWasRunningDuringInstall = true;
  progress(0.5);
  progress(1.0);
  return result;
}

}  // namespace lumora::testing
