// Function-level measurements of the network phases: the digest of a package and its transfer
// from the vendor server simulator on loopback. Not run by CTest; see network_ratios.sh for the
// comparison with md5sum and curl.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "app/network/browser_downloader.h"
#include "platform/digest/md5.h"
#include "tools/vendor_simulator/vendor_simulator.h"

namespace lumora {
namespace {

// 256 × 2^20 bytes. The writing loop below adds whole 1 MiB blocks, so the file is exactly this
// size.
constexpr size_t kPackageSize = 256u << 20;

// A scratch folder with a package of random bytes, made once for all benchmarks.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumora-bench-XXXXXX").string();
    // Without the folder nothing can be measured, so the whole program aborts.
    if (!mkdtemp(pattern.data())) std::abort();
    root_ = pattern;
    std::filesystem::create_directories(root_ / "packages");
    std::filesystem::create_directories(root_ / "work");
    std::ofstream out(root_ / "packages" / "package.zip", std::ios::binary);
    std::mt19937_64 generator(1);
    // 2^17 words of 8 bytes make one 1 MiB block. 256 such blocks make the package.
    std::vector<uint64_t> block(1 << 17);
    for (size_t written = 0; written < kPackageSize; written += block.size() * 8) {
      for (auto& word : block) word = generator();
      out.write(reinterpret_cast<const char*>(block.data()),
                static_cast<std::streamsize>(block.size() * 8));
    }
  }
  ~Scratch() { std::filesystem::remove_all(root_); }

  std::filesystem::path package() const { return root_ / "packages" / "package.zip"; }
  std::filesystem::path packages() const { return root_ / "packages"; }
  std::filesystem::path work() const { return root_ / "work"; }

 private:
  std::filesystem::path root_;
};

Scratch& scratch() {
  // Built on the first call, so the 256 MiB file is written once and shared by both benchmarks.
  // The static's destructor removes the folder at program exit.
  static Scratch instance;
  return instance;
}

void BM_Md5OfFile(benchmark::State& state) {
  auto file = scratch().package();
  for (auto _ : state) benchmark::DoNotOptimize(md5OfFile(file));
  // Iterations times package size lets the library report throughput in bytes per second.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kPackageSize));
}
BENCHMARK(BM_Md5OfFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DownloadFromSimulator(benchmark::State& state) {
  simulator::VendorSimulatorConfig config;
  config.packagesDirectory = scratch().packages();
  config.echoRequests = false;
  // Each benchmark run starts its own simulator outside the timed loop, so startup is not
  // measured.
  auto simulator = simulator::VendorSimulator::start(config);
  if (!simulator) {
    state.SkipWithError("the simulator did not start");
    return;
  }
  Url from = *Url::parse((*simulator)->packageUrl("package.zip"));
  // Digest is computed once before the loop and passed as the expected MD5, so computing it is not
  // part of the timed downloads.
  auto md5 = *md5OfFile(scratch().package());
  auto folder = scratch().work();
  BrowserDownloader downloader(
      true, [folder] { return Result<std::filesystem::path>(folder); },
      [](const std::filesystem::path& temporary) {
        // The session is built with the default configuration, except for the temporary directory
        // the downloader hands over.
        auto configuration = UrlSessionConfiguration::defaultConfiguration();
        configuration.network.temporaryDirectory = temporary;
        return makeUrlSession(configuration);
      });
  for (auto _ : state) {
    // Every iteration transfers the whole package again into the same work folder.
    auto file = downloader.downloadBrowser(from, md5, [](const DownloadProgress&) {});
    if (!file) state.SkipWithError("the download failed");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kPackageSize));
}
BENCHMARK(BM_DownloadFromSimulator)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lumora

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
