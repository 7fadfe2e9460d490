#include "app/network/browser_downloader.h"

#include <algorithm>
#include <cctype>

#include <filesystem>
#include <thread>

#include "app/network/browser_download_errors.h"
#include "platform/digest/md5.h"
#include "platform/digest/sha256.h"
#include "platform/digest/streaming_md5.h"
#include "platform/log/logger.h"
#include "platform/queue/hand_over.h"

namespace lumora {
namespace {

const Logger& log() {
  static const auto* logger = new Logger("BrowserDownloader");
  return *logger;
}

}  // namespace

namespace {

constexpr std::string_view kOwnPackageName = "package.zip";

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
  // The server may choose the name only when it is plain: no hidden name (".lock" is the
  // working folder's own lock), no control character, nothing but letters, digits, ".", "-"
  // and "_". Any other name gets the installer's own.
  bool plain = !name->starts_with('.') && std::all_of(name->begin(), name->end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
  });
  if (!plain) return std::string(kOwnPackageName);
  return name;
}

namespace {

// Whether bytes of `size` with `sha256` are the package the vendor's manifest describes; true
// where no manifest was signed.
bool matchesManifest(const ExpectedPackage& expected, uint64_t size,
                     const std::optional<std::string>& sha256) {
  if (expected.size && *expected.size != size) return false;
  if (expected.sha256 && sha256 != expected.sha256) return false;
  return true;
}

}  // namespace

struct BrowserDownloader::Transfer {
  Url from;
  std::filesystem::path localFile;
  std::filesystem::path partialFile;
  ExpectedPackage expected;
  ProgressCallback progress;
  Completion completion;
  std::shared_ptr<UrlSession> session;
  int retries = 0;
};

BrowserDownloader::BrowserDownloader(bool skipOnDiskCache,
                                     WorkingDirectoryProvider workingDirectory,
                                     SessionFactory makeSession, RetryPolicy retry)
    : skipOnDiskCache_(skipOnDiskCache),
      workingDirectory_(std::move(workingDirectory)),
      makeSession_(std::move(makeSession)),
      retry_(retry) {}

Result<std::filesystem::path> BrowserDownloader::downloadBrowser(const Url& from,
                                                                 const ExpectedPackage& expected,
                                                                 ProgressCallback progress) {
  auto result = std::make_shared<HandOver<Result<std::filesystem::path>>>();
  download(from, expected, std::move(progress),
           [result](Result<std::filesystem::path> outcome) { result->put(std::move(outcome)); });
  return result->take();
}

void BrowserDownloader::download(const Url& from, const ExpectedPackage& expected,
                                 ProgressCallback progress, Completion completion) {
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

  auto cached = cachedDownload(localFile, expected);
  if (!cached) {
    completion(std::unexpected(Error(BrowserDownloadErrors::downloadFailed(cached.error()))));
    return;
  }
  if (*cached) {
    completion(**cached);
    return;
  }

  auto partialFile = localFile;
  partialFile += ".part";
  if (skipOnDiskCache_) discardPartialDownload(partialFile);
  // Downloads never overlap, so whatever temporary file lies here belongs to no live transfer.
  removeLeftoverDownloadFiles(*folder);
  log().info("Downloading file");
  attempt(std::make_shared<Transfer>(Transfer{
      .from = from,
      .localFile = localFile,
      .partialFile = partialFile,
      .expected = expected,
      .progress = std::move(progress),
      .completion = std::move(completion),
      .session = makeSession_(*folder),
  }));
}

void BrowserDownloader::attempt(std::shared_ptr<Transfer> transfer) {
  // The digest is computed while the bytes arrive, the kept part of a resumed download first:
  // a fresh download is not read again.
  auto received = std::make_shared<StreamingMd5>(transfer->expected.sha256.has_value());
  // The delegate is made after its completion, which asks it what was refused.
  auto delegate = std::make_shared<std::weak_ptr<FileDownloader>>();
  auto checkDigest = [this, transfer, received, delegate](Result<std::filesystem::path> outcome) {
    const auto& md5 = transfer->expected.md5;
    const auto& completion = transfer->completion;
    if (!outcome) {
      auto tried = delegate->lock();
      auto pause = tried ? pauseBeforeRetry(*transfer, outcome.error(), *tried) : std::nullopt;
      if (!pause) return completion(std::move(outcome));
      ++transfer->retries;
      log().info("Trying again in {} ms ({} of {})", pause->count(), transfer->retries,
                 retry_.maxRetries);
      // The transfer's own thread waits; nothing else runs on it.
      std::this_thread::sleep_for(*pause);
      return attempt(transfer);
    }
    auto digest = received->finish();
    if (!digest) {
      log().error("Could not calculate MD5 of downloaded file. Abandoning");
      return completion(std::unexpected(Error(BrowserDownloadErrors::cantCalculateMD5())));
    }
    // A package that is not the one described is never handed on; removing it keeps it from
    // being taken for a cache hit later.
    auto refuse = [&](BrowserDownloadErrors error) {
      std::error_code ignored;
      std::filesystem::remove(*outcome, ignored);
      completion(std::unexpected(Error(std::move(error))));
    };
    // The signed size and SHA-256 bind the package to the vendor's signature; the MD5 alone
    // does not.
    if (!matchesManifest(transfer->expected, received->size(), received->sha256())) {
      log().error("The package does not match its signed manifest: {} bytes, SHA-256 {}",
                  received->size(), received->sha256().value_or("unknown"));
      return refuse(BrowserDownloadErrors::manifestMismatch());
    }
    if (sameDigest(*digest, md5)) {
      log().info("MD5 matches");
      return completion(std::move(outcome));
    }
    log().error("MD5 does not match. Got: '{}', expected: '{}'", *digest, md5);
    refuse(BrowserDownloadErrors::md5Mismatch());
  };
  auto fileDownloader =
      std::make_shared<FileDownloader>(transfer->from, transfer->localFile, transfer->progress,
                                       std::move(checkDigest), received, transfer->expected.size);
  *delegate = fileDownloader;
  {
    std::lock_guard lock(mutex_);
    fileDownloader_ = fileDownloader;
  }
  transfer->session->resumableDownloadTask(transfer->from, transfer->partialFile, fileDownloader)
      ->resume();
}

std::optional<std::chrono::milliseconds> BrowserDownloader::pauseBeforeRetry(
    const Transfer& transfer, const Error& failure, const FileDownloader& attempt) {
  if (transfer.retries >= retry_.maxRetries) return std::nullopt;
  if (const auto& refused = attempt.refusedResponse()) {
    // A kept part longer than the file: it goes, and the whole file is asked for at once.
    if (refused->statusCode == 416) {
      discardPartialDownload(transfer.partialFile);
      return std::chrono::milliseconds(0);
    }
    auto pause = retry_.serverPause(*refused);
    if (pause) log().info("The server asks to wait {} s", pause->count());
    return pause;
  }
  const auto* downloadError = failure.as<BrowserDownloadErrors>();
  if (!downloadError || !downloadError->error() || !isInterruption(*downloadError->error())) {
    return std::nullopt;
  }
  std::lock_guard lock(mutex_);
  return retry_.pauseBefore(transfer.retries + 1, random_);
}

Result<std::optional<std::filesystem::path>> BrowserDownloader::cachedDownload(
    const std::filesystem::path& localFile, const ExpectedPackage& expected) const {
  const auto& md5 = expected.md5;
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
  // Where the manifest is signed, one read of the file gives both digests.
  std::optional<std::string> digest;
  std::optional<std::string> sha256;
  if (expected.sha256) {
    if (auto both = md5AndSha256OfFile(localFile)) {
      digest = both->md5;
      sha256 = both->sha256;
    }
  } else {
    digest = md5OfFile(localFile);
  }
  if (!digest) {
    log().error("Could not calculate md5 for it");
    return std::nullopt;
  }
  std::error_code sizeError;
  uint64_t size = std::filesystem::file_size(localFile, sizeError);
  bool signedMatch = !sizeError && matchesManifest(expected, size, sha256);
  bool md5Match = sameDigest(*digest, md5);
  if (md5Match && signedMatch) {
    log().info("MD5 matches, using it from now on");
    return localFile;
  }
  if (!signedMatch) log().error("The cached package does not match its signed manifest");
  if (!md5Match) log().error("MD5 does not match. Got: '{}', expected: '{}'", *digest, md5);
  if (!std::filesystem::remove(localFile, error) && error) {
    return std::unexpected(posixError(error));
  }
  return std::nullopt;
}

}  // namespace lumora
