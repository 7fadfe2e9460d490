/*
 * Drives FileDownloader by calling its delegate methods directly, with no session or network.
 * make() wires the progress and completion callbacks into the passedOn and results vectors, and
 * LogCapture collects what the BrowserDownloader logger writes. Each test therefore checks
 * callbacks and log together, using files in its own scratch directory.
 */
#include "app/network/file_downloader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/network/browser_download_errors.h"
#include "platform/log/log_capture.h"
#include "platform/url_session/url_error.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

class FileDownloaderTest : public ::testing::Test {
 protected:
  FileDownloader make() {
    // The loopback URL on port 1 is never contacted, and no digest or maximum size is given.
    return FileDownloader(
        *Url::parse("http://127.0.0.1:1/packages/package.zip"), destination,
        [this](const DownloadProgress& progress) { passedOn.push_back(progress); },
        [this](Result<std::filesystem::path> result) { results.push_back(std::move(result)); });
  }

  std::filesystem::path temporaryFile(const std::string& content) {
    // The name is always the same, so a second call in one test overwrites the first file. The
    // file plays the session's temporary download.
    auto path = scratch / "download.tmp";
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }

  testing::ScratchDir scratch;
  // Declared after scratch, so it is initialised from a directory that already exists.
  std::filesystem::path destination = scratch / "package.zip";
  std::vector<DownloadProgress> passedOn;
  std::vector<Result<std::filesystem::path>> results;
  LogCapture capture;
};

TEST_F(FileDownloaderTest, PassesEveryKnownRatioOnUnchanged) {
  auto downloader = make();
  struct Case {
    int64_t total, expected;
  } cases[] = {{0, 100}, {25, 100}, {100, 100}, {150, 100}, {10, -1}, {10, 0}};
  for (const auto& c : cases) downloader.didWriteData(1, c.total, c.expected);
  EXPECT_EQ(passedOn, (std::vector<DownloadProgress>{{0, 100}, {25, 100}, {100, 100}, {150, 100}}));
  // 25 of 100 gives a ratio of exactly 0.25.
  EXPECT_EQ(passedOn[1].ratio(), 0.25);
}

TEST_F(FileDownloaderTest, MovesTheFinishedFileOverAnOldOne) {
  std::ofstream(destination) << "old";
  auto downloader = make();
  auto file = temporaryFile("new package");
  downloader.didFinishDownloading(Url::fileURL(file));
  // The move already reported success, so this call adds no second result.
  downloader.didComplete(std::nullopt);

  ASSERT_EQ(results.size(), 1u);
  ASSERT_TRUE(results[0]);
  EXPECT_EQ(*results[0], destination);
  EXPECT_EQ(read(destination), "new package");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(capture.messages("BrowserDownloader"),
            std::vector<std::string>{"Finished downloading browser"});
}

TEST_F(FileDownloaderTest, AMoveThatFailsIsMovingFileFailed) {
  // A folder with content cannot be removed to make room.
  std::filesystem::create_directories(destination / "inside");
  auto downloader = make();
  // Removing a non-empty directory fails, so the move never happens and the result carries the
  // filesystem error. No didComplete call is needed to get it.
  downloader.didFinishDownloading(Url::fileURL(temporaryFile("x")));

  ASSERT_EQ(results.size(), 1u);
  ASSERT_FALSE(results[0]);
  const auto* error = results[0].error().as<BrowserDownloadErrors>();
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->kind(), BrowserDownloadErrors::Case::movingFileFailed);
  ASSERT_TRUE(error->error());
  auto logged = capture.messages("BrowserDownloader");
  ASSERT_EQ(logged.size(), 1u);
  // The log line uses the inner filesystem error's description, not that of the wrapping error.
  EXPECT_EQ(logged[0], "Error when downloading file " + error->error()->localizedDescription());
}

TEST_F(FileDownloaderTest, ATransferErrorIsDownloadFailedCarryingIt) {
  auto downloader = make();
  // With no refused answer, the transport error itself is carried inside downloadFailed, as its
  // code read back through portable() shows.
  downloader.didComplete(urlError(UrlErrorCode::networkConnectionLost));
  ASSERT_EQ(results.size(), 1u);
  ASSERT_FALSE(results[0]);
  const auto* error = results[0].error().as<BrowserDownloadErrors>();
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->kind(), BrowserDownloadErrors::Case::downloadFailed);
  EXPECT_EQ(error->error()->portable().code, -1005);
  EXPECT_TRUE(capture.contains("BrowserDownloader", LogLevel::error,
                               "Error when downloading file The network connection was lost."));
}

// Only a 2xx answer is a package; anything else ends the transfer as downloadFailed naming the
// status, whatever the cancelled transfer itself reports.
TEST_F(FileDownloaderTest, OnlyA2xxAnswerIsTakenAndAnotherIsDownloadFailedNamingItsStatus) {
  // 200 and 299 are the edges of the accepted range; 199 and 300 below lie just outside it.
  for (int status : {200, 204, 206, 299}) {
    auto downloader = make();
    EXPECT_EQ(downloader.didReceiveResponse(HttpResponse{.statusCode = status}),
              DownloadDelegate::ResponseDisposition::allow)
        << status;
  }
  for (int status : {199, 300, 304, 403, 404, 500, 503}) {
    // Cleared for each status so that results[0] belongs to this downloader; the log capture is
    // not cleared.
    results.clear();
    auto downloader = make();
    EXPECT_EQ(downloader.didReceiveResponse(HttpResponse{.statusCode = status}),
              DownloadDelegate::ResponseDisposition::cancel)
        << status;
    // Plays the session's report after the cancel; the stored status error must take its place.
    downloader.didComplete(urlError(UrlErrorCode::cancelled));
    ASSERT_EQ(results.size(), 1u);
    ASSERT_FALSE(results[0]);
    const auto* error = results[0].error().as<BrowserDownloadErrors>();
    ASSERT_NE(error, nullptr);
    // The code is the same for every status, so the kind sets it and the status shows only in the
    // description.
    EXPECT_EQ(error->fullErrorCode(), 202) << status;
    EXPECT_EQ(error->localizedDescription(),
              "DownloadError: download failed HTTP status " + std::to_string(status));
  }
  // Still found after the loop, because the capture keeps the messages of every iteration.
  EXPECT_TRUE(capture.contains("BrowserDownloader", LogLevel::error,
                               "Error when downloading file HTTP status 404"));
}

}  // namespace
}  // namespace lumora
