// Times the coordinator's two roads on the same bundle, in one run: the engine inside this
// process (direct) and the whole privileged road (authorization, blessing, helper, connection,
// removal). Run by privileged_road_ratio.sh on a Release build, as root (the agent then starts
// without pkexec).
//
//   lumora_privileged_road_bench <work folder> <MiB> <rounds> <privileged tools folder>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "app/privileged/browser_installer_coordinator.h"
#include "engine/tree_removal.h"
#include "platform/bundle/bundle.h"
#include "platform/environment/environment.h"

namespace fs = std::filesystem;
using namespace lumora;

namespace {

constexpr size_t kFileMiB = 16;

// A browser bundle of about `mib` MiB: a few small files and 16 MiB files of random bytes.
void makeBundle(const fs::path& bundle, size_t mib) {
  fs::create_directories(bundle / "Contents/MacOS");
  fs::create_directories(bundle / "Contents/Resources");
  writePropertyListStrings(bundle / "Contents/Info.plist",
                           {{"CFBundleIdentifier", "org.lumora.browser"},
                            {"CFBundleShortVersionString", "1.0.0"},
                            {"CFBundleExecutable", "Lumora Browser"}},
                           PropertyListFormat::xml);
  std::ofstream(bundle / "Contents/MacOS/Lumora Browser") << "#!/bin/sh\nexec sleep 1000\n";
  fs::permissions(bundle / "Contents/MacOS/Lumora Browser", fs::perms(0755));
  std::mt19937_64 random(42);
  std::vector<uint64_t> chunk((size_t{1} << 20) / sizeof(uint64_t));
  for (size_t file = 0; file * kFileMiB < mib; ++file) {
    std::ofstream out(bundle / fmt::format("Contents/Resources/pak-{:03}", file), std::ios::binary);
    for (size_t m = 0; m < kFileMiB; ++m) {
      for (auto& word : chunk) word = random();
      out.write(reinterpret_cast<const char*>(chunk.data()),
                static_cast<std::streamsize>(chunk.size() * sizeof(uint64_t)));
    }
  }
}

double seconds(const std::function<bool()>& run, bool& ok) {
  auto start = std::chrono::steady_clock::now();
  ok = run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    fmt::print(stderr, "usage: {} <work folder> <MiB> <rounds> <privileged tools folder>\n",
               argv[0]);
    return 2;
  }
  fs::path work = argv[1];
  size_t mib = std::stoul(argv[2]);
  int rounds = std::stoi(argv[3]);
  fs::path tools = argv[4];
  if (::geteuid() != 0) {
    fmt::print(stderr, "run as root: the privileged road would ask for a password each round\n");
    return 2;
  }
  system_root::set(work / "root");
  fs::path bundle = work / "offer/Lumora Browser.app";
  makeBundle(bundle, mib);
  Url source = Url::fileURL(bundle, true);
  fs::path destination = system_root::resolve("/Applications/Lumora Browser.app");

  auto install = [&](bool privileged) {
    removeTree(destination);
    ::sync();
    auto settings = PrivilegedRoadSettings::fromToolsFolder(tools, nullptr);
    // Both roads replace nothing: the destination was removed, the check is skipped anyway.
    BrowserInstallerCoordinator coordinator(
        privileged, true, [] { return true; }, settings);
    bool ok = false;
    double time =
        seconds([&] { return coordinator.install(source, [](double) {}).has_value(); }, ok);
    if (!ok) {
      fmt::print(stderr, "the {} road failed\n", privileged ? "privileged" : "direct");
      std::exit(1);
    }
    return time;
  };

  std::vector<double> direct, privileged;
  for (int round = 0; round <= rounds; ++round) {
    // Turns alternate so that both roads meet the same machine load; round 0 warms up.
    bool privilegedFirst = round % 2 == 1;
    double a = install(privilegedFirst);
    double b = install(!privilegedFirst);
    if (round == 0) continue;
    (privilegedFirst ? privileged : direct).push_back(a);
    (privilegedFirst ? direct : privileged).push_back(b);
  }
  removeTree(destination);
  double d = median(direct), p = median(privileged);
  fmt::print("bundle: {} MiB; {} rounds after one warm-up\n", mib, rounds);
  fmt::print("direct road     median {:.3f} s, best {:.3f} s\n", d,
             *std::min_element(direct.begin(), direct.end()));
  fmt::print("privileged road median {:.3f} s, best {:.3f} s\n", p,
             *std::min_element(privileged.begin(), privileged.end()));
  fmt::print("ratio privileged / direct (medians): {:.3f}   (goal: at most 1.10)\n", p / d);
  return 0;
}
