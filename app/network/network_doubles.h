#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/network/attribution_fetcher.h"
#include "app/network/latest_metadata_fetcher.h"
#include "app/network/package_downloader.h"
#include "testing/gate.h"

// Test doubles of this folder's interfaces.
namespace lumora::testing {

class FakeLatestMetadataFetcher : public LatestMetadataFetcher {
 public:
  Result<GetLatestResponse> fetchLatestMetadata(const Url& url) override;
  std::optional<Url> fetchFallbackDMGURL() override;
  std::vector<Url> requestedURLs() const;

  // The canned answer, a success by default with both trailing optional fields empty; a test may
  // assign an error instead.
  Result<GetLatestResponse> response =
      GetLatestResponse{42,
                        *Url::parse("http://127.0.0.1/package.zip"),
                        "0123456789abcdef0123456789abcdef",
                        "1.2.3",
                        std::nullopt,
                        std::nullopt};
  std::optional<Url> fallback;
  Gate* fallbackGate = nullptr;

 private:
  // Mutable so that the const requestedURLs can lock it.
  mutable std::mutex mutex_;
  std::vector<Url> requested_;
};

class FakePackageDownloader : public PackageDownloader {
 public:
  Result<std::filesystem::path> downloadBrowser(const Url& from, const ExpectedPackage& expected,
                                                ProgressCallback progress) override;

  // What the last download was asked to get.
  std::optional<ExpectedPackage> expected() const;

  std::vector<double> progressSteps = {0.5, 1.0};
  Result<std::filesystem::path> result =
      std::filesystem::path("/tmp/LumoraWebInstaller/package.zip");
  Gate* gate = nullptr;  // waited at before the result is given

 private:
  mutable std::mutex mutex_;
  std::optional<ExpectedPackage> expected_;
};

class FakeAttributionFetcher : public AttributionFetcher {
 public:
  void start(const std::string& appInstanceUid) override;
  // Reports completion at once and returns, so a test never blocks here.
  void waitUntilFinished(std::function<void(double)> progress) override { progress(1.0); }
  std::string startedWith() const;

 private:
  mutable std::mutex mutex_;
  std::string startedWith_;
};

}  // namespace lumora::testing
