#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "app/network/file_downloader.h"
#include "app/network/package_downloader.h"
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

  // `skipOnDiskCache`: never reuse an earlier download (DOWNLOADER_SKIP_ON_DISK_CACHE).
  // `workingDirectory`: the folder the package is kept in; the transfer's temporary file lies
  // there too, and what a killed run left of one is removed when a download starts.
  // `makeSession`: a new session for each transfer.
  BrowserDownloader(bool skipOnDiskCache, WorkingDirectoryProvider workingDirectory,
                    SessionFactory makeSession);

  Result<std::filesystem::path> downloadBrowser(const Url& from, const std::string& md5,
                                                ProgressCallback progress) override;

  // The asynchronous work of downloadBrowser: `completion` runs exactly once, on the caller's
  // thread when the cache decides, else on the transfer's delegate thread.
  void download(const Url& from, const std::string& md5, ProgressCallback progress,
                Completion completion);
  // The on-disk cache check: the local file when its digest is `md5`; nothing when there is no
  // usable file (a file with another digest is removed); the removal's error if that fails.
  Result<std::optional<std::filesystem::path>> cachedDownload(
      const std::filesystem::path& localFile, const std::string& md5) const;

  bool skipOnDiskCache() const { return skipOnDiskCache_; }

 private:
  const bool skipOnDiskCache_;
  const WorkingDirectoryProvider workingDirectory_;
  const SessionFactory makeSession_;

  std::mutex mutex_;
  // The transfer in progress, kept until the next one replaces it.
  std::shared_ptr<FileDownloader> fileDownloader_;
};

// The file name a package location gives its local copy: the last segment of the location's
// path, percent-decoded. Nothing when that is empty, ".", "..", or holds "/" or NUL once
// decoded, so that the copy always lies inside the working folder.
std::optional<std::string> packageFileName(const Url& location);

}  // namespace lumora
