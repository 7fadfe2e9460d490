// lumora-network-ratio-tool: runs one installer phase on its own so that a script can time it
// against the plain tool doing the same work.
//   md5 FILE                 prints md5OfFile of FILE
//   download URL MD5 FOLDER  downloads URL with BrowserDownloader (cache skipped) into FOLDER
//   transfer URL FILE        only the transfer: the URL session and FileDownloader, no digest

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "app/network/browser_downloader.h"
#include "app/network/file_downloader.h"
#include "platform/digest/md5.h"
#include "platform/log/logger.h"
#include "platform/queue/hand_over.h"
#include "platform/url_session/network_settings.h"

int main(int argc, char** argv) {
  using namespace lumora;
  setStandardErrorLogging(standardErrorLoggingWanted(std::getenv(kStandardErrorLogVariable)));
  // Trust and proxies as the installer would take them from this environment.
  const auto network = NetworkSettings::fromEnvironment();
  std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "md5" && argc == 3) {
    auto digest = md5OfFile(std::filesystem::absolute(argv[2]));
    if (!digest) return 1;
    fmt::print("{}\n", *digest);
    return 0;
  }
  if (command == "download" && argc == 5) {
    auto url = Url::parse(argv[2]);
    if (!url) return 2;
    auto folder = std::filesystem::absolute(argv[4]);
    BrowserDownloader downloader(
        true, [folder] { return Result<std::filesystem::path>(folder); },
        [network](const std::filesystem::path& temporary) {
          auto configuration = UrlSessionConfiguration::defaultConfiguration();
          configuration.network = network;
          configuration.network.temporaryDirectory = temporary;
          return makeUrlSession(configuration);
        });
    auto file =
        downloader.downloadBrowser(*url, std::string(argv[3]), [](const DownloadProgress&) {});
    if (!file) {
      fmt::print(stderr, "{}\n", file.error().localizedDescription());
      return 1;
    }
    fmt::print("{}\n", file->string());
    return 0;
  }
  if (command == "transfer" && argc == 4) {
    auto url = Url::parse(argv[2]);
    if (!url) return 2;
    auto done = std::make_shared<HandOver<Result<std::filesystem::path>>>();
    auto delegate = std::make_shared<FileDownloader>(
        *url, std::filesystem::absolute(argv[3]), [](const DownloadProgress&) {},
        [done](Result<std::filesystem::path> outcome) { done->put(std::move(outcome)); });
    makeUrlSession({.network = network})->downloadTask(*url, delegate)->resume();
    auto result = done->take();
    if (!result) {
      fmt::print(stderr, "{}\n", result.error().localizedDescription());
      return 1;
    }
    return 0;
  }
  fmt::print(stderr,
             "usage: lumora-network-ratio-tool md5 FILE\n"
             "       lumora-network-ratio-tool download URL MD5 FOLDER\n"
             "       lumora-network-ratio-tool transfer URL FILE\n");
  return 2;
}
