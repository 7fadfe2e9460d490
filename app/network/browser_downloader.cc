#include "app/network/browser_downloader.h"

#include <filesystem>

#include "engine/browser_errors.h"
#include "platform/digest/md5.h"
#include "platform/digest/streaming_md5.h"
#include "platform/log/logger.h"
#include "platform/queue/hand_over.h"

namespace lumora {
namespace {

const Logger& log() {
  static const Logger logger("BrowserDownloader");
  return logger;
}

}  // namespace

std::optional<std::string> packageFileName(const Url& location) {
  const std::string& path = location.encodedPath();
  auto slash = path.rfind('/');
  std::string_view segment = slash == std::string::npos ? std::string_view(path)
                                                        : std::string_view(path).substr(slash + 1);
  auto name = percentDecode(segment);
  if (!name || name->empty() || *name == "." || *name == ".." ||
      name->find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
    return std::nullopt;
  }
  return name;
}

BrowserDownloader::BrowserDownloader(bool skipOnDiskCache,
                                     WorkingDirectoryProvider workingDirectory,
                                     SessionFactory makeSession)
    : skipOnDiskCache_(skipOnDiskCache),
      workingDirectory_(std::move(workingDirectory)),
      makeSession_(std::move(makeSession)) {}

Result<std::filesystem::path> BrowserDownloader::downloadBrowser(const Url& from,
                                                                 const std::string& md5,
                                                                 ProgressCallback progress) {
  auto result = std::make_shared<HandOver<Result<std::filesystem::path>>>();
  download(from, md5, std::move(progress),
           [result](Result<std::filesystem::path> outcome) { result->put(std::move(outcome)); });
  return result->take();
}

void BrowserDownloader::download(const Url& from, const std::string& md5, ProgressCallback progress,
                                 Completion completion) {
  auto folder = workingDirectory_();
  if (!folder) {
    completion(std::unexpected(Error(BrowserDownloadErrors::downloadFailed(folder.error()))));
    return;
  }
  // Checked before anything is looked at, removed or written: the name must stay a file
  // inside the working folder.
  auto name = packageFileName(from);
  if (!name) {
    completion(std::unexpected(Error(BrowserDownloadErrors::badLocationURI())));
    return;
  }
  auto localFile = *folder / *name;
  log().info("Will try to downloading browser at {}", Url::fileURL(localFile).absoluteString());

  auto cached = cachedDownload(localFile, md5);
  if (!cached) {
    completion(std::unexpected(Error(BrowserDownloadErrors::downloadFailed(cached.error()))));
    return;
  }
  if (*cached) {
    completion(**cached);
    return;
  }

  // The digest is computed while the bytes arrive: a fresh download is not read again.
  auto received = std::make_shared<StreamingMd5>();
  auto checkDigest = [md5, received,
                      completion = std::move(completion)](Result<std::filesystem::path> transfer) {
    if (!transfer) return completion(std::move(transfer));
    auto digest = received->finish();
    if (!digest) {
      log().error("Could not calculate MD5 of downloaded file. Abandoning");
      return completion(std::unexpected(Error(BrowserDownloadErrors::cantCalculateMD5())));
    }
    if (sameDigest(*digest, md5)) {
      log().info("MD5 matches");
      return completion(std::move(transfer));
    }
    // A package that is not the one the server described is never handed on; removing it
    // keeps it from being taken for a cache hit later.
    log().error("MD5 does not match. Got: '{}', expected: '{}'", *digest, md5);
    std::error_code ignored;
    std::filesystem::remove(*transfer, ignored);
    completion(std::unexpected(Error(BrowserDownloadErrors::md5Mismatch())));
  };
  auto fileDownloader = std::make_shared<FileDownloader>(from, localFile, std::move(progress),
                                                         std::move(checkDigest), received);
  {
    std::lock_guard lock(mutex_);
    fileDownloader_ = fileDownloader;
  }
  // Downloads never overlap, so whatever temporary file lies here belongs to no live transfer.
  removeLeftoverDownloadFiles(*folder);
  log().info("Downloading file");
  makeSession_(*folder)->downloadTask(from, fileDownloader)->resume();
}

Result<std::optional<std::filesystem::path>> BrowserDownloader::cachedDownload(
    const std::filesystem::path& localFile, const std::string& md5) const {
  if (skipOnDiskCache_) {
    log().info("Skip checking on-disk cache");
    return std::nullopt;
  }
  std::error_code error;
  if (!std::filesystem::exists(localFile, error)) {
    log().info("Checking on-disk cache and there's nothing there");
    return std::nullopt;
  }
  log().info("Checking on-disk cache & found already downloaded zip at that location");
  auto digest = md5OfFile(localFile);
  if (!digest) {
    log().error("Could not calculate md5 for it");
    return std::nullopt;
  }
  if (sameDigest(*digest, md5)) {
    log().info("MD5 matches, using it from now on");
    return localFile;
  }
  log().error("MD5 does not match. Got: '{}', expected: '{}'", *digest, md5);
  if (!std::filesystem::remove(localFile, error) && error) {
    return std::unexpected(posixError(error));
  }
  return std::nullopt;
}

}  // namespace lumora
