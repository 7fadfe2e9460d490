#include "app/network/browser_downloader.h"

#include <gtest/gtest.h>

#include <future>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <mutex>
#include <sstream>

#include "app/network/browser_download_errors.h"
#include "platform/digest/md5.h"
#include "platform/digest/sha256.h"
#include "platform/log/log_capture.h"
#include "testing/vendor_simulator_fixture.h"
#include "tools/vendor_simulator/file_digest.h"

namespace lumora {
namespace {

using namespace std::chrono_literals;
using simulator::Endpoint;
using simulator::Fault;
using DC = BrowserDownloadErrors::Case;

constexpr const char* kCategory = "BrowserDownloader";

class BrowserDownloaderTest : public testing::VendorSimulatorFixture {
 protected:
  void SetUp() override {
    VendorSimulatorFixture::SetUp();
    std::filesystem::create_directories(workingFolder);
  }

  std::unique_ptr<BrowserDownloader> downloader(bool skipOnDiskCache = false) {
    auto folder = workingFolder;
    auto minimumSpeedWindow = this->minimumSpeedWindow;
    return std::make_unique<BrowserDownloader>(
        skipOnDiskCache, [folder] { return Result<std::filesystem::path>(folder); },
        [minimumSpeedWindow](const std::filesystem::path& temporary) {
          UrlSessionConfiguration configuration;
          configuration.network.temporaryDirectory = temporary;
          configuration.idleTimeout = 1s;
          configuration.minimumSpeedWindow = minimumSpeedWindow;
          return makeUrlSession(configuration);
        },
        retry);
  }

  Result<std::filesystem::path> download(BrowserDownloader& downloader, const Url& from,
                                         const ExpectedPackage& expected) {
    ratios.clear();
    return downloader.downloadBrowser(from, expected, [this](const DownloadProgress& progress) {
      std::lock_guard lock(mutex);
      ratios.push_back(progress.ratio());
    });
  }

  Result<std::filesystem::path> download(bool skipOnDiskCache = false) {
    return download(*downloader(skipOnDiskCache), packageUrl(), packageMd5);
  }

  std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }

  static const BrowserDownloadErrors* downloadError(const Result<std::filesystem::path>& result) {
    return result ? nullptr : result.error().as<BrowserDownloadErrors>();
  }

  std::filesystem::path workingFolder = scratch / "LumoraWebInstaller";
  // What lies in the working folder besides the package: temporary files of transfers.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(workingFolder)) {
      if (entry.path() != localFile) names.push_back(entry.path().filename().string());
    }
    return names;
  }

  std::chrono::milliseconds minimumSpeedWindow = 60s;
  // Short pauses: the tests look at what is retried, not at how long it waits.
  RetryPolicy retry{.maxRetries = 3, .firstPause = 10ms};
  std::filesystem::path partialFile = workingFolder / "package.zip.part";
  std::filesystem::path localFile = workingFolder / "package.zip";
  std::mutex mutex;
  std::vector<double> ratios;
  LogCapture capture;
};

TEST_F(BrowserDownloaderTest, FirstRunDownloadsAndVerifies) {
  auto result = download();
  ASSERT_TRUE(result) << result.error().localizedDescription();
  EXPECT_EQ(*result, localFile);
  EXPECT_TRUE(read(localFile) == package);
  EXPECT_EQ(packageRequests(), 1u);
  ASSERT_FALSE(ratios.empty());
  EXPECT_TRUE(std::is_sorted(ratios.begin(), ratios.end()));
  EXPECT_EQ(ratios.back(), 1.0);
  EXPECT_TRUE(leftovers().empty());
  EXPECT_EQ(capture.messages(kCategory),
            (std::vector<std::string>{
                "Will try to downloading browser at " + Url::fileURL(localFile).absoluteString(),
                "Checking on-disk cache and there's nothing there", "Downloading file",
                "Finished downloading browser", "MD5 matches"}));
}

TEST_F(BrowserDownloaderTest, SecondRunWithTheSameDigestTransfersNothing) {
  ASSERT_TRUE(download());
  simulator->clearRequests();
  LogCapture second;
  auto result = download();
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, localFile);
  EXPECT_TRUE(simulator->requests().empty());
  EXPECT_TRUE(ratios.empty());
  EXPECT_EQ(second.messages(kCategory).back(), "MD5 matches, using it from now on");
}

TEST_F(BrowserDownloaderTest, ACachedFileWithAnotherDigestIsFetchedAgain) {
  for (std::string cached : {package.substr(0, package.size() / 2), std::string()}) {
    std::ofstream(localFile, std::ios::binary | std::ios::trunc) << cached;
    simulator->clearRequests();
    LogCapture lines;
    auto result = download();
    ASSERT_TRUE(result) << cached.size();
    EXPECT_TRUE(read(localFile) == package) << cached.size();
    EXPECT_EQ(packageRequests(), 1u);
    EXPECT_TRUE(lines.contains(
        kCategory, LogLevel::error,
        "MD5 does not match. Got: '" + md5OfText(cached) + "', expected: '" + packageMd5 + "'"));
  }
}

// Servers write digests in either case: a fresh download and a cached file both match.
TEST_F(BrowserDownloaderTest, AnUpperCaseDigestMatchesFreshAndCached) {
  std::string upper = packageMd5;
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return std::toupper(c); });
  ASSERT_NE(upper, packageMd5);
  auto fresh = download(*downloader(), packageUrl(), upper);
  ASSERT_TRUE(fresh) << fresh.error().localizedDescription();
  simulator->clearRequests();
  LogCapture lines;
  auto cached = download(*downloader(), packageUrl(), upper);
  ASSERT_TRUE(cached) << cached.error().localizedDescription();
  EXPECT_TRUE(simulator->requests().empty());
  EXPECT_EQ(lines.messages(kCategory).back(), "MD5 matches, using it from now on");
}

TEST_F(BrowserDownloaderTest, SkippingTheCacheFetchesAGoodFileAgain) {
  ASSERT_TRUE(download());
  simulator->clearRequests();
  LogCapture lines;
  auto result = download(/*skipOnDiskCache=*/true);
  ASSERT_TRUE(result);
  EXPECT_EQ(packageRequests(), 1u);
  EXPECT_FALSE(ratios.empty());
  EXPECT_TRUE(lines.contains(kCategory, LogLevel::info, "Skip checking on-disk cache"));
  EXPECT_TRUE(read(localFile) == package);
}

// A connection that drops every time is tried three times more, each asking for the rest, and
// then fails; what arrived stays for the next run.
TEST_F(BrowserDownloaderTest, AConnectionThatKeepsDroppingFailsWithConnectionLostAfterRetries) {
  simulator->setFault(Endpoint::package, Fault::dropAfter(200000));
  auto result = download();
  const auto* error = downloadError(result);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->kind(), DC::downloadFailed);
  auto platform = error->error()->portable();
  EXPECT_EQ(platform.domain, "NSURLErrorDomain");
  EXPECT_EQ(platform.code, -1005);
  EXPECT_FALSE(std::filesystem::exists(localFile));
  auto requests = simulator->requestsTo("/packages/");
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_FALSE(requests[0].header("Range"));
  for (size_t i = 1; i < requests.size(); ++i) {
    EXPECT_EQ(requests[i].header("Range"), "bytes=200000-") << i;
  }
  EXPECT_EQ(std::filesystem::file_size(partialFile), 200000u);
  EXPECT_EQ(read(partialFile), package.substr(0, 200000));
  auto messages = capture.messages(kCategory);
  EXPECT_TRUE(std::ranges::any_of(messages, [](const std::string& message) {
    return message.starts_with(
        "Error when downloading file The network connection was lost. (transfer closed with ");
  })) << ::testing::PrintToString(messages);
}

TEST_F(BrowserDownloaderTest, AStalledTransferTimesOut) {
  simulator->setFault(Endpoint::package, Fault::stallAfter(100000));
  auto result = download();
  const auto* error = downloadError(result);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->kind(), DC::downloadFailed);
  EXPECT_EQ(error->error()->portable().code, -1001);
  EXPECT_FALSE(std::filesystem::exists(localFile));
}

// Every byte of a trickle meets the idle limit; the minimum speed ends it all the same.
TEST_F(BrowserDownloaderTest, ATrickleBelowTheMinimumSpeedTimesOut) {
  minimumSpeedWindow = 2s;
  simulator->setFault(Endpoint::package, Fault::trickleAt(20));
  auto result = download();
  const auto* error = downloadError(result);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->kind(), DC::downloadFailed);
  auto platform = error->error()->portable();
  EXPECT_EQ(platform.domain, "NSURLErrorDomain");
  EXPECT_EQ(platform.code, -1001);
  EXPECT_FALSE(std::filesystem::exists(localFile));
  // What trickled in is a valid start of the package, kept for the next run.
  EXPECT_EQ(read(partialFile), package.substr(0, std::filesystem::file_size(partialFile)));
}

// On a slow line what arrived reaches the partial file within seconds, not once 2 MiB have come:
// a run stopped then still keeps it for resuming.
TEST_F(BrowserDownloaderTest, ASlowLineWritesWhatArrivedWithinSeconds) {
  simulator->setFault(Endpoint::package, Fault::trickleAt(4000));
  auto running = std::async(std::launch::async, [&] { return download(); });
  uintmax_t kept = 0;
  for (int i = 0; i < 100 && kept == 0; ++i) {
    std::this_thread::sleep_for(100ms);
    std::error_code error;
    kept = std::filesystem::file_size(partialFile, error);
    if (error) kept = 0;
  }
  EXPECT_GT(kept, 0u) << "nothing was written in ten seconds";
  auto written = read(partialFile);
  EXPECT_EQ(written, package.substr(0, written.size()));
  simulator->stop();  // ends the transfer
  running.wait();
}

// At about 300 KB/s a 2 MiB slice would take seven seconds: progress is reported as bytes
// arrive, several times a second, not once a slice is full.
TEST_F(BrowserDownloaderTest, ProgressMovesSeveralTimesASecondOnASlowLine) {
  simulator->setFault(Endpoint::package, Fault::trickleAt(300 * 1000));
  std::atomic<int> reports{0};
  auto running = std::async(std::launch::async, [&] {
    return downloader()->downloadBrowser(packageUrl(), ExpectedPackage(packageMd5),
                                         [&](const DownloadProgress&) { ++reports; });
  });
  std::this_thread::sleep_for(3s);
  int seen = reports.load();
  simulator->stop();  // ends the transfer
  running.wait();
  EXPECT_GE(seen, 4) << "progress in three seconds at 300 KB/s";
}

// A transfer whose process was killed leaves its temporary file in the working folder; the next
// download removes it, and nothing else.
// What a transfer may meet on its way, and what the package download makes of it: each ends
// with the whole, right package, having asked for no more than it lacked.
TEST_F(BrowserDownloaderTest, ResumesAfterInterruptionsAndStartsOverWhenThePackageChanged) {
  const std::string half = "bytes=" + std::to_string(kPackageSize / 2) + "-";
  const auto fullPackage = static_cast<int64_t>(kPackageSize);
  struct Case {
    const char* name;
    Fault fault;
    int earlierRunRetries;  // -1: no earlier run; else the earlier run, killed by the fault
    bool packageChanges;    // between the earlier run and this one
    std::vector<std::optional<std::string>> ranges;  // asked for by the run that installs
  } cases[] = {
      {"dropped once at half",
       Fault::dropOnceAfter(fullPackage / 2),
       -1,
       false,
       {std::nullopt, half}},
      {"a later run resumes", Fault::dropAfter(fullPackage / 2), 0, false, {half}},
      {"the package changed", Fault::dropAfter(fullPackage / 2), 0, true, {half}},
      {"busy once", Fault::busyOnce(503, 1), -1, false, {std::nullopt, std::nullopt}},
      {"too many requests once", Fault::busyOnce(429, 0), -1, false, {std::nullopt, std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(workingFolder);
    std::filesystem::create_directories(workingFolder);
    std::ofstream(scratch / "packages/package.zip", std::ios::binary) << package;
    std::string expected = package;
    std::string expectedMd5 = packageMd5;
    simulator->setFault(Endpoint::package, c.fault);
    if (c.earlierRunRetries >= 0) {
      retry.maxRetries = c.earlierRunRetries;
      ASSERT_FALSE(download());
      simulator->clearFaults();
      retry.maxRetries = 3;
    }
    if (c.packageChanges) {
      std::reverse(expected.begin(), expected.end());
      std::ofstream(scratch / "packages/package.zip", std::ios::binary) << expected;
      expectedMd5 = md5OfText(expected);
    }
    simulator->clearRequests();
    auto started = std::chrono::steady_clock::now();
    auto result = download(*downloader(), packageUrl(), expectedMd5);
    ASSERT_TRUE(result) << result.error().localizedDescription();
    EXPECT_TRUE(read(localFile) == expected);
    // Asking only for what it lacks, a run gets each byte once (a change of package aside).
    std::vector<std::optional<std::string>> ranges;
    for (const auto& request : simulator->requestsTo("/packages/")) {
      ranges.push_back(request.header("Range"));
      if (auto range = request.header("Range")) {
        EXPECT_TRUE(request.header("If-Range").has_value());
      }
    }
    EXPECT_EQ(ranges, c.ranges);
    if (c.fault.kind == Fault::Kind::busy) {
      EXPECT_GE(std::chrono::steady_clock::now() - started,
                std::chrono::seconds(c.fault.retryAfter));
    }
    EXPECT_TRUE(leftovers().empty()) << ::testing::PrintToString(leftovers());
    EXPECT_EQ(ratios.back(), 1.0);
  }
}

TEST_F(BrowserDownloaderTest, TemporaryFilesOfAKilledRunAreRemovedAtTheNextDownload) {
  for (const char* name : {"LumoraDownload_AbC123.tmp", "LumoraDownload_x.tmp"}) {
    std::ofstream(workingFolder / name) << "left over";
  }
  std::ofstream(workingFolder / "keep.tmp") << "keep";
  std::filesystem::create_directories(workingFolder / "LumoraDownload_folder.tmp");
  auto result = download();
  ASSERT_TRUE(result) << result.error().localizedDescription();
  auto names = leftovers();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"LumoraDownload_folder.tmp", "keep.tmp"}));
}

TEST_F(BrowserDownloaderTest, AFreshPackageWithAnotherDigestIsRejectedAndRemoved) {
  std::string lastDigitChanged = packageMd5;
  lastDigitChanged.back() = lastDigitChanged.back() == '0' ? '1' : '0';
  for (const std::string& expected : std::vector<std::string>{
           md5OfText("something else"), lastDigitChanged, packageMd5.substr(0, 31)}) {
    LogCapture lines;
    auto result = download(*downloader(), packageUrl(), expected);
    const auto* error = downloadError(result);
    ASSERT_NE(error, nullptr) << expected;
    EXPECT_EQ(error->kind(), DC::md5Mismatch);
    EXPECT_EQ(error->fullErrorCode(), 206);
    EXPECT_FALSE(std::filesystem::exists(localFile));
    EXPECT_TRUE(lines.contains(
        kCategory, LogLevel::error,
        "MD5 does not match. Got: '" + packageMd5 + "', expected: '" + expected + "'"));
  }
}

// Where the vendor signed a manifest, the package must have its size and SHA-256 as well as the
// answer's MD5: one changed byte, or a size the manifest does not give, and the file is refused
// and removed; a cached file is reused only when it matches them too.
TEST_F(BrowserDownloaderTest, APackageIsTakenOnlyWithTheSignedSizeAndSha256) {
  const std::string sha256 = sha256OfText(package);
  std::string otherSha256 = sha256;
  otherSha256.back() = otherSha256.back() == '0' ? '1' : '0';
  struct Case {
    const char* name;
    ExpectedPackage expected;
    bool taken;
  } cases[] = {
      {"as signed", {packageMd5, package.size(), sha256}, true},
      {"another SHA-256", {packageMd5, package.size(), otherSha256}, false},
      {"smaller than the file", {packageMd5, package.size() - 1, sha256}, false},
      {"larger than the file", {packageMd5, package.size() + 1, sha256}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(localFile);
    auto result = download(*downloader(true), packageUrl(), c.expected);
    if (c.taken) {
      ASSERT_TRUE(result) << result.error().localizedDescription();
      EXPECT_EQ(read(*result), package);
      continue;
    }
    const auto* error = downloadError(result);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->kind(), DC::manifestMismatch);
    EXPECT_EQ(error->fullErrorCode(), 207);
    EXPECT_EQ(error->localizedDescription(),
              "DownloadError: package does not match its signed manifest");
    EXPECT_FALSE(std::filesystem::exists(localFile));
  }

  // A cached package is reused when it is the signed one, and fetched again when it only has the
  // answer's MD5.
  ASSERT_TRUE(download(false));
  size_t before = packageRequests();
  EXPECT_TRUE(
      download(*downloader(), packageUrl(), ExpectedPackage(packageMd5, package.size(), sha256)));
  EXPECT_EQ(packageRequests(), before);
  EXPECT_FALSE(download(*downloader(), packageUrl(),
                        ExpectedPackage(packageMd5, package.size(), otherSha256)));
  EXPECT_EQ(packageRequests(), before + 1);
}

// A body longer than the signed size is stopped where it passes it: a server that would go on
// sending (here it stalls after 100 000 bytes, which would end in a time-out) is not waited for,
// and neither the part received nor an earlier kept part is kept for resuming.
TEST_F(BrowserDownloaderTest, ATransferStopsOnceItPassesTheSignedSize) {
  const std::string sha256 = sha256OfText(package);
  simulator->setFault(Endpoint::package, Fault::stallAfter(100000));
  auto stopped = download(*downloader(), packageUrl(), ExpectedPackage(packageMd5, 50000, sha256));
  ASSERT_NE(downloadError(stopped), nullptr);
  EXPECT_EQ(downloadError(stopped)->kind(), DC::manifestMismatch);
  EXPECT_EQ(simulator->requestsTo("/packages/").size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(partialFile));
  EXPECT_FALSE(std::filesystem::exists(localFile));
  EXPECT_TRUE(leftovers().empty());

  // A kept part already longer than the signed size is refused as it is read back.
  simulator->setFault(Endpoint::package, Fault::dropAfter(200000));
  ASSERT_FALSE(download());
  ASSERT_EQ(std::filesystem::file_size(partialFile), 200000u);
  simulator->clearFaults();
  simulator->clearRequests();
  auto resumed = download(*downloader(), packageUrl(), ExpectedPackage(packageMd5, 150000, sha256));
  ASSERT_NE(downloadError(resumed), nullptr);
  EXPECT_EQ(downloadError(resumed)->kind(), DC::manifestMismatch);
  EXPECT_EQ(simulator->requestsTo("/packages/").size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(partialFile));
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(BrowserDownloaderTest, AnErrorAnswerIsDownloadFailedNamingItsStatus) {
  for (auto [status, withBody] : {std::pair{404, true}, {403, false}, {500, true}}) {
    simulator->setFault(Endpoint::package, Fault::answerStatus(status, withBody));
    auto result = download();
    ASSERT_NE(downloadError(result), nullptr) << status;
    EXPECT_EQ(downloadError(result)->fullErrorCode(), 202);
    EXPECT_EQ(result.error().localizedDescription(),
              "DownloadError: download failed HTTP status " + std::to_string(status));
    EXPECT_FALSE(std::filesystem::exists(localFile));
    EXPECT_TRUE(leftovers().empty());
  }
  // A pause longer than a minute is not waited out: the server's words are reported.
  simulator->setFault(Endpoint::package, Fault::busyOnce(503, 120));
  simulator->clearRequests();
  auto busy = download();
  ASSERT_FALSE(busy);
  EXPECT_EQ(busy.error().localizedDescription(),
            "DownloadError: download failed HTTP status 503, Retry-After: 120");
  EXPECT_EQ(packageRequests(), 1u);
}

TEST_F(BrowserDownloaderTest, BadLocationsAreRefusedBeforeAnythingIsTouched) {
  std::ofstream(workingFolder / "keep") << "keep";
  std::ofstream(scratch / "outside.zip") << "outside";
  const std::string base = simulator->baseUrl();
  for (const std::string& location :
       {base, base + "/", base + "/packages/", base + "/packages/.", base + "/packages/..",
        base + "/packages/%2E%2E", base + "/packages/..%2Foutside.zip",
        base + "/packages/a%2Fb.zip", base + "/packages/%00.zip", base + "/packages/%zz.zip"}) {
    auto url = Url::parse(location);
    ASSERT_TRUE(url) << location;
    auto result = download(*downloader(), *url, packageMd5);
    ASSERT_NE(downloadError(result), nullptr) << location;
    EXPECT_EQ(downloadError(result)->kind(), DC::badLocationURI) << location;
  }
  EXPECT_TRUE(simulator->requests().empty());
  EXPECT_EQ(read(workingFolder / "keep"), "keep");
  EXPECT_EQ(read(scratch / "outside.zip"), "outside");
  EXPECT_TRUE(std::filesystem::exists(workingFolder));
}

// The local name is the installer's unless the server's is plain: no server names the lock, a
// hidden file or a name with control characters in the working folder.
TEST(PackageFileNameTest, OnlyAPlainNameOfTheServersIsKept) {
  const struct {
    const char* location;
    const char* name;
  } cases[] = {
      {"https://dl.example.org/packages/package.zip", "package.zip"},
      {"https://dl.example.org/packages/Lumora-2.5_x64.zip", "Lumora-2.5_x64.zip"},
      {"https://dl.example.org/packages/.lock", "package.zip"},
      {"https://dl.example.org/packages/.hidden.zip", "package.zip"},
      {"https://dl.example.org/packages/a%0Ab.zip", "package.zip"},
      {"https://dl.example.org/packages/%1B%5B2J.zip", "package.zip"},
      {"https://dl.example.org/packages/with%20space.zip", "package.zip"},
      {"https://dl.example.org/packages/caf%C3%A9.zip", "package.zip"},
  };
  for (const auto& c : cases) {
    auto url = Url::parse(c.location);
    ASSERT_TRUE(url) << c.location;
    EXPECT_EQ(packageFileName(*url), std::optional<std::string>(c.name)) << c.location;
  }
}

TEST_F(BrowserDownloaderTest, AFolderInTheWayIsMovingFileFailed) {
  std::filesystem::create_directories(localFile / "inside");
  LogCapture lines;
  auto result = download();
  ASSERT_NE(downloadError(result), nullptr);
  EXPECT_EQ(downloadError(result)->kind(), DC::movingFileFailed);
  EXPECT_TRUE(lines.contains(kCategory, LogLevel::error, "Could not calculate md5 for it"));
}

TEST_F(BrowserDownloaderTest, AWorkingFolderThatCannotBeMadeIsDownloadFailed) {
  Error cause = posixError(EACCES);
  BrowserDownloader failing(
      false, [cause] { return Result<std::filesystem::path>(std::unexpected(cause)); },
      [](const std::filesystem::path&) {
        return makeUrlSession(UrlSessionConfiguration::defaultConfiguration());
      });
  auto result = download(failing, packageUrl(), packageMd5);
  ASSERT_NE(downloadError(result), nullptr);
  EXPECT_EQ(downloadError(result)->kind(), DC::downloadFailed);
  EXPECT_EQ(downloadError(result)->error()->portable(), cause.portable());
  EXPECT_TRUE(simulator->requests().empty());
}

}  // namespace
}  // namespace lumora
