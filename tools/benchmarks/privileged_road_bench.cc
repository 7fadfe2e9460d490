// Times, on the same bundle and in one run, the coordinator's two roads and the plain tool: the
// engine inside this process (direct: it moves the bundle where it can), the whole privileged
// road (authorization, blessing, helper, its copy, connection, removal) and `cp -a` of the same
// bundle into the same folder. Each round runs the three in a rotating order on a fresh copy of
// the bundle, after a sync. Run by privileged_road_ratio.sh on a Release build, as root (the
// agent then starts without pkexec).
//
//   lumora_privileged_road_bench <work folder> <MiB> <rounds> <privileged tools folder>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

#include "app/privileged/browser_installer_coordinator.h"
#include "engine/bundle_seal.h"
#include "engine/tree_removal.h"
#include "platform/bundle/bundle.h"
#include "platform/digest/ed25519_signature.h"
#include "platform/environment/locations.h"
#include "platform/log/logger.h"
#include "platform/process/subprocess.h"
#include "platform/text/rfc3339.h"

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
  // Sealed as the vendor seals, with the test key the build trusts: the helper checks its copy.
  std::ifstream in(LUMORA_TEST_SEAL_KEY);
  std::stringstream key;
  key << in.rdbuf();
  if (auto sealed = writeBundleSeal(bundle, key.str()); !sealed) {
    fmt::print(stderr, "cannot seal: {}\n", sealed.error().localizedDescription());
    std::exit(1);
  }
}

double seconds(const std::function<bool()>& run, bool& ok) {
  auto start = std::chrono::steady_clock::now();
  ok = run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A round that cannot start clean measures nothing.
void clear(const fs::path& path) {
  if (auto removed = removeTree(path); !removed) {
    fmt::print(stderr, "cannot remove {}: {}\n", path.string(),
               removed.error().localizedDescription());
    std::exit(1);
  }
}

bool runTool(const std::string& executable, std::vector<std::string> arguments) {
  ProcessLaunch launch;
  launch.executable = executable;
  launch.arguments = std::move(arguments);
  auto status = runToExit(std::move(launch));
  return status && *status == 0;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  lumora::setStandardErrorLogging(
      lumora::standardErrorLoggingWanted(std::getenv(lumora::kStandardErrorLogVariable)));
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
  Locations locations;
  locations.systemRoot = work / "root";
  locations.privilegedToolsFolder = tools;
  fs::path master = work / "master/Lumora Browser.app";
  makeBundle(master, mib);
  fs::path bundle = work / "offer/Lumora Browser.app";
  Url source = Url::fileURL(bundle, true);
  // The update answer's signed manifest naming the bundle's version, as the helper requires.
  std::optional<ReleaseEvidence> release;
  {
    std::ifstream in(LUMORA_TEST_SEAL_KEY);
    std::stringstream key;
    key << in.rdbuf();
    std::string manifest = "{\"Version\":\"1.0.0\",\"Expires\":\"" +
                           rfc3339(std::chrono::system_clock::now() + std::chrono::hours(24)) +
                           "\"}";
    auto signature = signEd25519(key.str(), manifest);
    if (signature) release = ReleaseEvidence{manifest, encodeBase64(*signature)};
  }
  fs::path destination = locations.resolve("/Applications/Lumora Browser.app");
  fs::create_directories(destination.parent_path());

  enum Side { direct, privileged, plainCopy };
  const char* names[] = {"direct road", "privileged road", "cp -a"};
  std::vector<double> copiedAndSynced;
  auto run = [&](Side side) {
    // Every side starts from the same state: a fresh bundle to install, nothing installed, and
    // nothing left for the disk to write.
    clear(bundle);
    clear(destination);
    fs::create_directories(bundle.parent_path());
    if (!runTool("/bin/cp", {"-a", master.string(), bundle.string()})) std::exit(1);
    ::sync();
    bool ok = false;
    double time = 0;
    if (side == plainCopy) {
      time = seconds(
          [&] {
            return runTool("/bin/cp", {"-a", bundle.string(), destination.string()});
          },
          ok);
      // The helper's copy reaches the disk before it is swapped in; cp's need not: both figures.
      bool synced = false;
      double flush = seconds(
          [] {
            ::sync();
            return true;
          },
          synced);
      copiedAndSynced.push_back(time + flush);
    } else {
      auto settings = PrivilegedRoadSettings::from(locations, nullptr, Localizer());
      BrowserInstallerCoordinator coordinator(
          side == privileged, true, [] { return true; }, settings);
      time = seconds(
          [&] { return coordinator.install(source, release, [](double) {}).has_value(); }, ok);
    }
    if (!ok) {
      fmt::print(stderr, "the {} failed\n", names[side]);
      std::exit(1);
    }
    return time;
  };

  std::vector<double> times[3];
  for (int round = 0; round <= rounds; ++round) {
    // The order rotates so that every side meets the same machine load; round 0 warms up.
    for (int turn = 0; turn < 3; ++turn) {
      auto side = static_cast<Side>((round + turn) % 3);
      double time = run(side);
      if (round > 0) times[side].push_back(time);
    }
  }
  clear(destination);
  clear(bundle);
  fmt::print("bundle: {} MiB; {} rounds after one warm-up\n", mib, rounds);
  for (int side = 0; side < 3; ++side) {
    fmt::print("{:<16} median {:.3f} s, best {:.3f} s\n", names[side], median(times[side]),
               *std::min_element(times[side].begin(), times[side].end()));
  }
  fmt::print("{:<16} median {:.3f} s\n", "cp -a, then sync", median(copiedAndSynced));
  double p = median(times[privileged]);
  fmt::print("ratio privileged / cp -a (medians): {:.3f}   (goal: at most 1.0)\n",
             p / median(times[plainCopy]));
  fmt::print("ratio privileged / (cp -a, then sync) (medians): {:.3f}\n",
             p / median(copiedAndSynced));
  fmt::print("ratio privileged / direct (medians): {:.3f}   (the direct road moves the bundle)\n",
             p / median(times[direct]));
  return 0;
}
