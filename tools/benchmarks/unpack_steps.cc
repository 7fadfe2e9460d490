// lumora-unpack-steps ZIP SCRATCH: runs the unarchiver's two steps on a package, with SCRATCH as
// the working folder, and prints the seconds each took ("zip <s>", "7z <s>").

#include <fmt/format.h>

#include <chrono>
#include <filesystem>

#include "app/package/browser_unarchiver.h"

int main(int argc, char** argv) {
  using namespace lumora;
  using Clock = std::chrono::steady_clock;
  if (argc != 3) {
    fmt::print(stderr, "Usage: lumora-unpack-steps PACKAGE.zip SCRATCH-FOLDER\n");
    return 2;
  }
  auto zip = Url::fileURL(std::filesystem::absolute(argv[1]));
  auto scratch = Url::fileURL(std::filesystem::absolute(argv[2]), true);
  BrowserUnarchiver unarchiver([scratch]() -> Result<Url> { return scratch; });

  auto seconds = [](Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
  };
  auto started = Clock::now();
  auto package = unarchiver.unarchiveMainZip(zip, [](double) {});
  double zipSeconds = seconds(started);
  if (!package) {
    fmt::print(stderr, "zip step failed: {}\n", package.error().localizedDescription());
    return 1;
  }
  started = Clock::now();
  auto app = unarchiver.unarchiveBrowserVia7Z(package->sevenZaExecutable, package->browserArchive,
                                              [](double) {});
  double sevenZSeconds = seconds(started);
  if (!app) {
    fmt::print(stderr, "7z step failed: {}\n", app.error().localizedDescription());
    return 1;
  }
  fmt::print("zip {:.3f}\n7z {:.3f}\n", zipSeconds, sevenZSeconds);
  return 0;
}
