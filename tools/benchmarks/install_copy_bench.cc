// The engine's bundle copy, timed, for install_copy_ratio.sh.
//   lumora_install_copy_bench make-tree <folder> <MiB>   writes a bundle-like tree of many files,
//       sealed with the test key the build trusts
//   lumora_install_copy_bench copy <source> <destination> [--verified] [--reader UID]
//       copies as the engine does (until everything copied is on disk) and prints the seconds
//       taken; with --reader (as root) the source is read with that user's file-system identity,
//       as the helper reads its client's bundle, and the copy gets the modes root installs with;
//       with --verified the copy is the helper's: only what the seal admits, each file's digest
//       taken as it is written, and the copy then checked against the seal.

#include <fmt/format.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bundle_seal.h"
#include "engine/sealed_copy.h"
#include "engine/tree_copy.h"
#include "platform/bundle/bundle.h"
#include "platform/log/logger.h"

namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, size_t size, std::mt19937_64& random, mode_t mode) {
  fs::create_directories(path.parent_path());
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; i += 8) {
    uint64_t value = random();
    std::memcpy(bytes.data() + i, &value, std::min<size_t>(8, size - i));
  }
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
  fs::permissions(path, static_cast<fs::perms>(mode));
}

// About half the bytes in a few large binaries, the rest spread over thousands of resource
// files from 1 KiB to 1 MiB, with framework links, like a browser bundle.
int makeTree(const fs::path& root, size_t mebibytes) {
  std::mt19937_64 random(42);
  const size_t total = mebibytes << 20;
  const size_t large = total / 2;
  for (int i = 0; i < 6; ++i) {
    writeFile(root / fmt::format("Contents/Frameworks/Lumora.framework/Versions/A/Lib{}", i),
              large / 6, random, 0755);
  }
  fs::create_directory_symlink("A", root / "Contents/Frameworks/Lumora.framework/Versions/Current");
  lumora::writePropertyListStrings(root / "Contents/Info.plist",
                                   {{"CFBundleIdentifier", "org.lumora.browser"},
                                    {"CFBundleShortVersionString", "1.0.0"},
                                    {"CFBundleExecutable", "Lumora Browser"}},
                                   lumora::PropertyListFormat::xml);
  size_t written = large;
  for (size_t i = 0; written < total; ++i) {
    size_t size = size_t{1024} << (i % 11);  // 1 KiB … 1 MiB
    size = std::min(size, total - written);
    writeFile(root / fmt::format("Contents/Resources/r{}/s{}/item{}.pak", i % 40, i % 7, i), size,
              random, i % 9 == 0 ? 0755 : 0644);
    written += size;
  }
  std::ifstream in(LUMORA_TEST_SEAL_KEY);
  std::stringstream key;
  key << in.rdbuf();
  if (auto sealed = lumora::writeBundleSeal(root, key.str()); !sealed) {
    fmt::print(stderr, "cannot seal: {}\n", sealed.error().localizedDescription());
    return 1;
  }
  return 0;
}

std::vector<std::string> trustedKeys() {
  std::ifstream in(LUMORA_TEST_SEAL_PUBLIC_KEY);
  std::stringstream key;
  key << in.rdbuf();
  return {key.str()};
}

int copy(const fs::path& source, const fs::path& destination, bool verified,
         std::optional<uid_t> readerUid) {
  std::optional<lumora::FileSystemIdentity> reader;
  if (readerUid) {
    auto identity = lumora::FileSystemIdentity::ofUser(*readerUid);
    if (!identity) {
      fmt::print(stderr, "{}\n", identity.error().localizedDescription());
      return 1;
    }
    reader = std::move(*identity);
  }
  auto modes = reader || verified ? lumora::PosixTreeCopier::Modes::rootInstalled
                                  : lumora::PosixTreeCopier::Modes::asTheyAre;
  const lumora::SealTrust trust{.keys = trustedKeys()};
  auto written = std::make_shared<lumora::WrittenDigests>();
  auto copier = verified ? lumora::makeSealedCopier(trust, reader, written)
                         : std::make_shared<lumora::PosixTreeCopier>(modes, reader);
  auto start = std::chrono::steady_clock::now();
  auto copied = copier->copyTree(source, destination, {});
  if (copied && verified) {
    copied = lumora::checkBundleSeal(destination, trust.keys,
                                     lumora::SealedModes::asInstalledByRoot, false, written.get());
  }
  if (!copied) {
    fmt::print(stderr, "{}\n", copied.error().localizedDescription());
    return 1;
  }
  fmt::print("{:.3f}\n",
             std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  lumora::setStandardErrorLogging(
      lumora::standardErrorLoggingWanted(std::getenv(lumora::kStandardErrorLogVariable)));
  std::string command = argc > 1 ? argv[1] : "";
  if (command == "make-tree" && argc == 4)
    return makeTree(argv[2], std::strtoul(argv[3], nullptr, 10));
  if (command == "copy" && argc >= 4) {
    bool verified = false;
    std::optional<uid_t> reader;
    for (int i = 4; i < argc; ++i) {
      std::string option = argv[i];
      if (option == "--verified") {
        verified = true;
      } else if (option == "--reader" && i + 1 < argc) {
        reader = static_cast<uid_t>(std::strtoul(argv[++i], nullptr, 10));
      } else {
        fmt::print(stderr, "unknown option {}\n", option);
        return 2;
      }
    }
    return copy(argv[2], argv[3], verified, reader);
  }
  fmt::print(stderr,
             "usage: {0} make-tree <folder> <MiB>\n       {0} copy <source> <destination> "
             "[--verified] [--reader UID]\n",
             argv[0]);
  return 2;
}
