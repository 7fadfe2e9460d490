// lumora-unpack-steps ZIP SCRATCH [--hashed]: runs the unarchiver's two steps on a package, with
// SCRATCH as the working folder, and prints the wall-clock and CPU seconds (this process and the
// tools it ran, user + system) each step took: "zip <wall> <cpu>", "7z <wall> <cpu>". The package
// counts as vouched for by a signed manifest, as in the job against a signing server; with
// --hashed the seal's check takes every file's digest, as for a package checked by MD5 alone.

#include <fmt/format.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "app/package/browser_unarchiver.h"
#include "app/shared/system_process_runner.h"
#include "build_config.h"
#include "platform/log/logger.h"

namespace {

double cpuSeconds() {
  double total = 0;
  for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
    rusage usage{};
    getrusage(who, &usage);
    for (const timeval& time : {usage.ru_utime, usage.ru_stime}) {
      total += static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    }
  }
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  lumora::setStandardErrorLogging(
      lumora::standardErrorLoggingWanted(std::getenv(lumora::kStandardErrorLogVariable)));
  using namespace lumora;
  using Clock = std::chrono::steady_clock;
  const bool hashed = argc == 4 && std::string_view(argv[3]) == "--hashed";
  if (argc != 3 && !hashed) {
    fmt::print(stderr, "Usage: lumora-unpack-steps PACKAGE.zip SCRATCH-FOLDER [--hashed]\n");
    return 2;
  }
  auto zip = std::filesystem::absolute(argv[1]);
  auto scratch = std::filesystem::absolute(argv[2]);
  // The seal is checked with the build's vendor keys, as the installer checks it.
  BrowserUnarchiver unarchiver(
      [scratch]() -> Result<std::filesystem::path> { return scratch; },
      std::make_shared<SystemProcessRunner>(Locations{}, std::make_shared<SystemWorkspace>("/")),
      BrowserUnarchiver::SealTrust{
          {build_config::kVendorKeys.begin(), build_config::kVendorKeys.end()},
          build_config::kAllowUnsealed});

  auto seconds = [](Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
  };
  auto started = Clock::now();
  double cpuStarted = cpuSeconds();
  auto package = unarchiver.unarchiveMainZip(zip, [](double) {});
  double zipSeconds = seconds(started);
  double zipCpu = cpuSeconds() - cpuStarted;
  if (!package) {
    fmt::print(stderr, "zip step failed: {}\n", package.error().localizedDescription());
    return 1;
  }
  started = Clock::now();
  cpuStarted = cpuSeconds();
  auto app = unarchiver.unarchiveBrowserVia7Z(package->sevenZaExecutable, package->browserArchive,
                                              !hashed, [](double) {});
  double sevenZSeconds = seconds(started);
  double sevenZCpu = cpuSeconds() - cpuStarted;
  if (!app) {
    fmt::print(stderr, "7z step failed: {}\n", app.error().localizedDescription());
    return 1;
  }
  fmt::print("zip {:.3f} {:.3f}\n7z {:.3f} {:.3f}\n", zipSeconds, zipCpu, sevenZSeconds, sevenZCpu);
  return 0;
}
