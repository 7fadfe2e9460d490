/*
 * Test doubles for the network interfaces. Each returns the value a test assigned to its public
 * fields and records its arguments under a mutex, so a test thread can read them while a worker
 * thread makes the calls.
 */
#include "app/network/network_doubles.h"

namespace lumora::testing {

Result<GetLatestResponse> FakeLatestMetadataFetcher::fetchLatestMetadata(const Url& url) {
  {
    std::lock_guard lock(mutex_);
    requested_.push_back(url);
  }
  return response;
}

std::optional<Url> FakeLatestMetadataFetcher::fetchFallbackDMGURL() {
  // When a gate is set, the call blocks until the test releases it.
  if (fallbackGate) fallbackGate->wait();
  return fallback;
}

std::vector<Url> FakeLatestMetadataFetcher::requestedURLs() const {
  std::lock_guard lock(mutex_);
  return requested_;
}

Result<std::filesystem::path> FakePackageDownloader::downloadBrowser(
    const Url&, const ExpectedPackage& expected, ProgressCallback progress) {
  {
    std::lock_guard lock(mutex_);
    expected_ = expected;
  }
  // In thousandths of a package of 1000 bytes.
  for (double step : progressSteps) {
    // A step of 0.25 reports 250 of 1000 bytes.
    progress({.bytes = static_cast<int64_t>(step * 1000), .totalBytes = 1000});
  }
  // Waiting only after the progress calls lets a test see all the progress while the download is
  // still unfinished.
  if (gate) gate->wait();
  return result;
}

std::optional<ExpectedPackage> FakePackageDownloader::expected() const {
  std::lock_guard lock(mutex_);
  return expected_;
}

void FakeAttributionFetcher::start(const std::string& appInstanceUid) {
  std::lock_guard lock(mutex_);
  startedWith_ = appInstanceUid;
}

std::string FakeAttributionFetcher::startedWith() const {
  std::lock_guard lock(mutex_);
  return startedWith_;
}

}  // namespace lumora::testing
