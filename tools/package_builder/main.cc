// lumora-package-builder: writes a browser package ZIP for tests, the demo and benchmarks.

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/log/logger.h"
#include "tools/package_builder/package_builder.h"

namespace {

using namespace lumora::package_builder;

void printUsage(FILE* to) {
  fmt::print(to,
             "Usage: lumora-package-builder --output PATH [options]\n"
             "\n"
             "Writes a browser package: a ZIP holding package/7za (a copy of 7zz) and\n"
             "package/browser.7z with \"Lumora Browser.app\".\n"
             "\n"
             "Options:\n"
             "  --output PATH     the package file to write (replaced if present)\n"
             "  --version TEXT    the bundle's CFBundleShortVersionString (default 1.0.0)\n"
             "  --size SIZE       bytes of filler in the bundle: 1048576, 512K, 64M, 1G\n"
             "                    (default 256K)\n"
             "  --files N         number of filler files (default 8)\n"
             "  --filler KIND     text (compressible, the default) or random (the\n"
             "                    package is as large as its bundle)\n"
             "  --defect NAME     build a broken package the unarchiver must refuse:\n");
  for (Defect defect : allDefects())
    fmt::print(to, "                      {}\n", defectName(defect));
  fmt::print(to,
             "  --7zz PATH        the 7-Zip program to copy and use (default /usr/bin/7zz)\n"
             "  --seal-key FILE   Ed25519 private key (PEM) that seals the bundle (default:\n"
             "                    the repository's test key)\n"
             "  --unsealed        leave the seal out\n"
             "  --seal-bundle APP seal the bundle APP as it is (Contents/_Seal) and write\n"
             "                    no package\n"
             "  --help            show this text\n");
}

int usageError(const std::string& message) {
  fmt::print(stderr, "lumora-package-builder: {}\n\n", message);
  printUsage(stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Log lines go to standard error only when the environment variable asks for them.
  lumora::setStandardErrorLogging(
      lumora::standardErrorLoggingWanted(std::getenv(lumora::kStandardErrorLogVariable)));
  PackageOptions options;
  std::filesystem::path output;
  std::filesystem::path sealOnly;
  for (int i = 1; i < argc; ++i) {
    std::string_view option = argv[i];
    if (option == "--help" || option == "-h") {
      printUsage(stdout);
      return 0;
    }
    // Arguments apply in order: --unsealed clears the key, and a later --seal-key sets one again.
    if (option == "--unsealed") {
      options.sealKey.reset();
      continue;
    }
    // Every option other than --help and --unsealed takes a value, so an unrecognized last
    // argument cannot yet be told apart from a known one missing its value.
    if (i + 1 >= argc) return usageError(fmt::format("{} needs a value or is unknown", option));
    std::string_view value = argv[++i];
    if (option == "--output") {
      output = value;
    } else if (option == "--version") {
      options.version = value;
    } else if (option == "--size") {
      // Takes a plain count or one K, M or G suffix: "64M" gives 67108864 bytes.
      auto size = parseSize(value);
      if (!size) return usageError(fmt::format("not a size: {}", value));
      options.fillerBytes = *size;
    } else if (option == "--files") {
      // The count reuses the size parser, so "1K" means 1024 files; the range of 1 to 1,000,000
      // keeps the cast to int exact.
      auto files = parseSize(value);
      if (!files || *files < 1 || *files > 1'000'000) {
        return usageError(fmt::format("not a file count: {}", value));
      }
      options.fillerFiles = static_cast<int>(*files);
    } else if (option == "--filler") {
      if (value != "text" && value != "random") {
        return usageError(fmt::format("not a kind of filler: {}", value));
      }
      options.randomFiller = value == "random";
    } else if (option == "--defect") {
      auto defect = defectNamed(value);
      if (!defect) return usageError(fmt::format("unknown defect: {}", value));
      options.defect = *defect;
    } else if (option == "--7zz") {
      options.sevenZip = value;
    } else if (option == "--seal-key") {
      options.sealKey = value;
    } else if (option == "--seal-bundle") {
      // Switches the run to sealing alone; --output and the other package options then go unused.
      sealOnly = value;
    } else {
      return usageError(fmt::format("unknown option: {}", option));
    }
  }
  if (!sealOnly.empty()) {
    // A bundle of one's own, sealed as the vendor seals (the key of --seal-key, else the test key).
    if (!options.sealKey) return usageError("--seal-bundle needs a key: drop --unsealed");
    if (auto sealed = sealBundle(sealOnly, *options.sealKey); !sealed) {
      // A failure of the work itself exits with 1, a usage error with 2.
      fmt::print(stderr, "lumora-package-builder: {}\n", sealed.error().localizedDescription());
      return 1;
    }
    fmt::print("Sealed {}\n", sealOnly.string());
    return 0;
  }
  // Checked only here, after the seal-only branch, which needs no output path.
  if (output.empty()) return usageError("--output is required");

  // The output is replaced if it already exists.
  auto built = buildPackage(output, options);
  if (!built) {
    fmt::print(stderr, "lumora-package-builder: {}\n", built.error().localizedDescription());
    return 1;
  }
  // The size is read from the finished output, so it is the size of the whole ZIP.
  fmt::print("Wrote {} ({} bytes)\n", output.string(), std::filesystem::file_size(output));
  return 0;
}
