#include "app/network/browser_downloader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/browser_errors.h"
#include "platform/digest/md5.h"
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
          configuration.temporaryDirectory = temporary;
          configuration.idleTimeout = 1s;
          configuration.minimumSpeedWindow = minimumSpeedWindow;
          return makeUrlSession(configuration);
        });
  }

  Result<std::filesystem::path> download(BrowserDownloader& downloader, const Url& from,
                                         const std::string& md5) {
    ratios.clear();
    return downloader.downloadBrowser(from, md5, [this](const DownloadProgress& progress) {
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

TEST_F(BrowserDownloaderTest, ADroppedTransferFailsWithConnectionLost) {
  simulator->setFault(Endpoint::package, Fault::dropAfter(200000));
  auto result = download();
  const auto* error = downloadError(result);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->kind(), DC::downloadFailed);
  auto platform = error->error()->portable();
  EXPECT_EQ(platform.domain, "NSURLErrorDomain");
  EXPECT_EQ(platform.code, -1005);
  EXPECT_FALSE(std::filesystem::exists(localFile));
  EXPECT_TRUE(leftovers().empty());
  EXPECT_TRUE(capture.contains(kCategory, LogLevel::error,
                               "Error when downloading file The network connection was lost."));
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
  EXPECT_TRUE(leftovers().empty());
}

// A transfer whose process was killed leaves its temporary file in the working folder; the next
// download removes it, and nothing else.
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

TEST_F(BrowserDownloaderTest, AnErrorPageIsNoPackage) {
  simulator->setFault(Endpoint::package, Fault::answerStatus(404, true));
  auto result = download();
  ASSERT_NE(downloadError(result), nullptr);
  EXPECT_EQ(downloadError(result)->kind(), DC::md5Mismatch);
  EXPECT_FALSE(std::filesystem::exists(localFile));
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
