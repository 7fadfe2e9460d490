/*
 * Fakes for the installer and the privileged road. Install counts its calls, notes whether the
 * browser was running, reports progress at half and at full, and returns the configured result.
 * The road logs each step under a mutex. An authorization records its bless and remove calls and
 * records "release" when it is destroyed, so the step list shows when the caller let it go.
 */
#include "app/privileged/privileged_doubles.h"

namespace lumora::testing {

Result<SuccessfulInstallationType> FakeAppInstaller::install(const Url&,
                                                             std::optional<ReleaseEvidence>,
                                                             std::function<void(double)> progress) {
  ++installCount;
  // `browserRunning` may be left unset, so it is checked before it is called.
  if (browserRunning && browserRunning()) browserWasRunningDuringInstall = true;
  progress(0.5);
  progress(1.0);
  return result;
}

namespace {

class FakeHelperAuthorization final : public HelperAuthorization {
 public:
  explicit FakeHelperAuthorization(FakePrivilegedRoad& road) : road_(road) {}
  ~FakeHelperAuthorization() override { road_.record("release"); }
  Result<bool> blessHelper() override {
    road_.record("bless");
    return road_.blessing;
  }
  Result<void> removeHelper() override {
    road_.record("remove");
    return {};
  }

 private:
  // A reference, so the road must outlive every authorization it hands out.
  FakePrivilegedRoad& road_;
};

}  // namespace

Result<std::unique_ptr<HelperAuthorization>> FakePrivilegedRoad::authorize(
    const std::string& prompt) {
  record("authorize " + prompt);
  // The "authorize" step is recorded even when the configured failure is returned.
  if (!authorization) return std::unexpected(authorization.error());
  return std::make_unique<FakeHelperAuthorization>(*this);
}

std::unique_ptr<XpcConnection> FakePrivilegedRoad::connectToHelper() {
  record("connect");
  return XpcConnection::toService(helperSocket);
}

std::vector<std::string> FakePrivilegedRoad::steps() const {
  // Returns a copy under the lock, so a test can read the steps while other threads keep
  // recording.
  std::lock_guard lock(mutex_);
  return steps_;
}

void FakePrivilegedRoad::record(std::string step) {
  std::lock_guard lock(mutex_);
  steps_.push_back(std::move(step));
}

}  // namespace lumora::testing
