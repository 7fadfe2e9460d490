#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error/error.h"

namespace lumora::package_builder {

// What can be wrong with a package; each one is a failure the unarchiver must report.
enum class Defect {
  none,
  noPackageFolder,        // the two items sit in "payload/", not "package/"
  no7za,                  // package/ holds browser.7z only
  noBrowser7z,            // package/ holds 7za only
  sevenZaNotExecutable,   // 7za stored without execute bits: still fine, it is made executable
  wrongBundleIdentifier,  // the bundle says "org.lumora.browser.beta"
  noShortVersionString,   // Info.plist has no CFBundleShortVersionString
  archiveWithoutApp,      // browser.7z holds "Lumora.app" instead of the browser
  brokenBrowser7z,        // browser.7z cut in half: 7za fails
  notAZip,                // the "package" is a text file
  // Symbolic links leading to `linkTarget`, outside the package:
  sevenZaLink,    // package/7za
  packageLink,    // package itself
  appFolderLink,  // package/app, the folder 7za extracts into
  bundleLink,     // "Lumora Browser.app" inside browser.7z
};

// The name on the command line ("no-package-folder"), and back.
std::string_view defectName(Defect defect);
std::optional<Defect> defectNamed(std::string_view name);
std::vector<Defect> allDefects();

struct PackageOptions {
  std::string version = "1.0.0";
  // Bytes of filler in the bundle, spread over `fillerFiles` files (some hundred bytes of
  // Info.plist, executable and framework come on top).
  uint64_t fillerBytes = 256 * 1024;
  int fillerFiles = 8;
  // Random bytes instead of pseudo-text: the package is then as large as its bundle, for
  // measuring what the installer does per byte downloaded.
  bool randomFiller = false;
  Defect defect = Defect::none;
  // Copied into the package as package/7za, and used to make browser.7z.
  std::filesystem::path sevenZip = "/usr/bin/7zz";
  // Where the link defects lead.
  std::filesystem::path linkTarget = "/tmp";
  // The Ed25519 private key (PEM file) that seals the bundle, as the vendor does: the
  // repository's test key by default; nothing: the bundle carries no seal.
  std::optional<std::filesystem::path> sealKey = testSealKey();

  static std::filesystem::path testSealKey();
};

// Builds a package ZIP at `output` (replaced if present): package/7za and package/browser.7z
// holding "Lumora Browser.app" (identifier org.lumora.browser, the version given, an executable
// that runs until it gets SIGTERM, a framework with a "Current" symbolic link, and filler files
// of several permissions), sealed with `sealKey` (Contents/_Seal) unless that is nothing. Works in
// a folder beside `output`, removed afterwards.
Result<void> buildPackage(const std::filesystem::path& output, const PackageOptions& options);

// Seals the bundle as it is (Contents/_Seal) with the Ed25519 private key in the PEM file
// `keyFile`, as the vendor does.
Result<void> sealBundle(const std::filesystem::path& bundle, const std::filesystem::path& keyFile);

// Parses "1048576", "512K", "64M" or "1G" (binary multiples).
std::optional<uint64_t> parseSize(std::string_view text);

}  // namespace lumora::package_builder
