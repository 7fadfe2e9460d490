#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>

#include "app/network/file_downloader.h"
#include "app/network/package_downloader.h"
#include "app/network/retry_policy.h"
#include "platform/url_session/url_session.h"

namespace lumora {

// Gets the package into the installer's working folder, reusing an earlier download whose MD5
// matches, and checks the digest of a fresh one. One download at a time.
class BrowserDownloader final : public PackageDownloader {
 public:
  using WorkingDirectoryProvider = std::function<Result<std::filesystem::path>()>;
  // A new session whose download tasks keep their temporary files in the given folder.
  using SessionFactory =
      std::function<std::shared_ptr<UrlSession>(const std::filesystem::path& temporaryFolder)>;
  using Completion = std::function<void(Result<std::filesystem::path>)>;

  // `skipOnDiskCache`: never reuse an earlier download, complete or partial
  // (DOWNLOADER_SKIP_ON_DISK_CACHE).
  // `workingDirectory`: the folder the package is kept in; the partial package of an interrupted
  // transfer ("<package>.part") lies there too, for this run's retries and for later runs.
  // `makeSession`: a new session for each download.
  // `retry`: when an interrupted transfer tries again. The downloader must outlive its
  // downloads.
  BrowserDownloader(bool skipOnDiskCache, WorkingDirectoryProvider workingDirectory,
                    SessionFactory makeSession, RetryPolicy retry = {});

  Result<std::filesystem::path> downloadBrowser(const Url& from, const ExpectedPackage& expected,
                                                ProgressCallback progress) override;

  // The asynchronous work of downloadBrowser: `completion` runs exactly once, on the caller's
  // thread when the cache decides, else on the transfer's delegate thread.
  void download(const Url& from, const ExpectedPackage& expected, ProgressCallback progress,
                Completion completion);
  // The on-disk cache check: the local file when it is the expected package (its MD5 and, where
  // the manifest is signed, its size and SHA-256); nothing when there is no usable file (another
  // file is removed); the removal's error if that fails.
  Result<std::optional<std::filesystem::path>> cachedDownload(
      const std::filesystem::path& localFile, const ExpectedPackage& expected) const;

  bool skipOnDiskCache() const { return skipOnDiskCache_; }

 private:
  struct Transfer;
  // One try of a transfer; an interruption that the policy allows starts the next one.
  void attempt(std::shared_ptr<Transfer> transfer);
  // How long to wait before trying again after `failure`; nothing when it is final.
  std::optional<std::chrono::milliseconds> pauseBeforeRetry(const Transfer& transfer,
                                                            const Error& failure,
                                                            const FileDownloader& attempt);

  const bool skipOnDiskCache_;
  const WorkingDirectoryProvider workingDirectory_;
  const SessionFactory makeSession_;
  const RetryPolicy retry_;

  std::mutex mutex_;
  std::mt19937_64 random_{std::random_device{}()};
  // The transfer in progress, kept until the next one replaces it.
  std::shared_ptr<FileDownloader> fileDownloader_;
};

// The file name a package location gives its local copy: the last segment of the location's
// path, percent-decoded, when it is plain (letters, digits, ".", "-", "_", not starting with
// "."), else "package.zip": no server names the lock or another file of the working folder.
// Nothing when the segment is empty, ".", "..", or holds "/" or NUL once decoded.
std::optional<std::string> packageFileName(const Url& location);

}  // namespace lumora
