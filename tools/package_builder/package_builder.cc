/*
 * Builds a test package in a staging folder beside the output: a bundle (Info.plist, a
 * shell-script executable, a framework with a relative Versions/Current link and filler files) is
 * sealed when a key is set, archived by 7-Zip into package/browser.7z, joined by a copy of the
 * 7-Zip program as package/7za, zipped by /usr/bin/zip and renamed onto the output. Each Defect
 * bends one of these steps so that the result is a package the unarchiver must refuse.
 */
#include "tools/package_builder/package_builder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include <fmt/format.h>

#include "engine/bundle_seal.h"
#include "platform/bundle/bundle.h"
#include "platform/process/subprocess.h"
#include "tools/package_builder/filler.h"

namespace lumora::package_builder {
namespace {

namespace fs = std::filesystem;

constexpr const char* kExecutableName = "Lumora Browser";
// From this size on, compression settles for speed: 1 GiB must not take minutes.
constexpr uint64_t kLargeBundle = 64ull << 20;
// Filler files go into numbered subfolders of 64: file 63 lands in 000, file 64 in 001.
constexpr int kFilesPerFolder = 64;

// The table's order is the order of allDefects and so of the list in the help text.
constexpr std::array<std::pair<Defect, std::string_view>, 14> kDefectNames = {{
    {Defect::none, "none"},
    {Defect::noPackageFolder, "no-package-folder"},
    {Defect::no7za, "no-7za"},
    {Defect::noBrowser7z, "no-browser-7z"},
    {Defect::sevenZaNotExecutable, "7za-not-executable"},
    {Defect::wrongBundleIdentifier, "wrong-bundle-identifier"},
    {Defect::noShortVersionString, "no-short-version-string"},
    {Defect::archiveWithoutApp, "archive-without-app"},
    {Defect::brokenBrowser7z, "broken-browser-7z"},
    {Defect::notAZip, "not-a-zip"},
    {Defect::sevenZaLink, "7za-link"},
    {Defect::packageLink, "package-link"},
    {Defect::appFolderLink, "app-folder-link"},
    {Defect::bundleLink, "bundle-link"},
}};

// Stands in for the browser: runs until it is asked to quit.
constexpr const char* kBrowserScript = R"(#!/bin/sh
trap 'kill "$pause" 2>/dev/null; exit 0' TERM INT HUP
while :; do
  sleep 3600 &
  pause=$!
  wait "$pause"
done
)";

// Failures that come from no system call are reported as POSIX EIO errors that carry the message.
Error failure(std::string message) {
  return PlatformError(error_domain::kPosix, EIO, std::move(message));
}

// Removes the staging folder whatever happens.
class StagingFolder {
 public:
  // Made in the output's own folder, so the final rename stays within that folder; mkdtemp fills
  // in the Xs inside pattern itself.
  static Result<StagingFolder> besides(const fs::path& output) {
    std::string pattern = (output.parent_path() / ".lumora-package-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return std::unexpected(posixError(errno));
    return StagingFolder(pattern);
  }
  // A moved-from folder is left with an empty path, which the destructor skips, so only one owner
  // removes the folder.
  StagingFolder(StagingFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}
  ~StagingFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  explicit StagingFolder(fs::path path) : path_(std::move(path)) {}
  fs::path path_;
};

Result<void> run(const fs::path& tool, std::vector<std::string> arguments,
                 const fs::path& workingDirectory) {
  // Shared so that the copied callback and this function see the same text; appending stops once
  // 4096 bytes are held, though the last chunk may run past that.
  auto errors = std::make_shared<std::string>();
  ProcessLaunch launch;
  launch.executable = tool;
  launch.arguments = arguments;
  launch.workingDirectory = workingDirectory;
  launch.standardError = [errors](std::string_view chunk) {
    if (errors->size() < 4096) errors->append(chunk);
  };
  auto status = runToExit(std::move(launch));
  if (!status) return std::unexpected(status.error());
  // A nonzero status gives a message naming the tool, its first argument and the captured error
  // text.
  if (*status != 0) {
    return std::unexpected(
        failure(fmt::format("{} {} failed with status {}: {}", tool.string(),
                            arguments.empty() ? "" : arguments.front(), *status, *errors)));
  }
  return {};
}

// Creates missing parent folders, replaces any old content, and sets the mode only after the text
// is written.
Result<void> writeText(const fs::path& file, std::string_view text, fs::perms permissions) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  if (error) return std::unexpected(posixError(error));
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) return std::unexpected(failure("cannot write " + file.string()));
  fs::permissions(file, permissions, error);
  if (error) return std::unexpected(posixError(error));
  return {};
}

Result<void> writeBundle(const fs::path& bundle, const PackageOptions& options) {
  std::map<std::string, std::string> info = {
      {"CFBundleIdentifier", options.defect == Defect::wrongBundleIdentifier
                                 ? "org.lumora.browser.beta"
                                 : "org.lumora.browser"},
      {"CFBundleShortVersionString", options.version},
      {"CFBundleVersion", options.version},
      {"CFBundleExecutable", kExecutableName},
      {"CFBundleName", kExecutableName},
      {"CFBundlePackageType", "APPL"},
  };
  // The entry is built and then erased, so under this defect the bundle differs from a good one in
  // that single key alone.
  if (options.defect == Defect::noShortVersionString) info.erase("CFBundleShortVersionString");
  std::error_code error;
  fs::create_directories(bundle / "Contents", error);
  if (error) return std::unexpected(posixError(error));
  if (!writePropertyListStrings(bundle / "Contents/Info.plist", info, PropertyListFormat::xml)) {
    return std::unexpected(failure("cannot write Info.plist"));
  }
  if (auto written =
          writeText(bundle / "Contents/MacOS" / kExecutableName, kBrowserScript, fs::perms(0755));
      !written) {
    return written;
  }

  // A framework laid out the usual way: Versions/Current is a relative symbolic link.
  fs::path framework = bundle / "Contents/Frameworks/Lumora Core.framework";
  if (auto written = writeText(framework / "Versions/A/Lumora Core", "core\n", fs::perms(0755));
      !written) {
    return written;
  }
  // The target is the relative "A", so the link stays valid wherever the bundle is unpacked.
  fs::create_directory_symlink("A", framework / "Versions/Current", error);
  if (error) return std::unexpected(posixError(error));

  const std::array<fs::perms, 4> permissions = {fs::perms(0644), fs::perms(0755), fs::perms(0600),
                                                fs::perms(0444)};
  // A negative count is treated as zero, which writes no filler at all.
  int files = std::max(options.fillerFiles, 0);
  for (int i = 0; i < files; ++i) {
    // Each file gets an equal share and the last also takes the remainder: 10 bytes over 3 files
    // give 3, 3 and 4.
    uint64_t size =
        options.fillerBytes / files + (i == files - 1 ? options.fillerBytes % files : 0);
    fs::path folder =
        bundle / "Contents/Resources/filler" / fmt::format("{:03}", i / kFilesPerFolder);
    fs::create_directories(folder, error);
    if (error) return std::unexpected(posixError(error));
    fs::path file = folder / fmt::format("part-{:05}.dat", i);
    // Seeding with the file's index makes the files differ from one another while the whole bundle
    // stays reproducible.
    if (auto written = writeFillerFile(file, size, static_cast<uint64_t>(i), options.randomFiller);
        !written) {
      return written;
    }
    // Modes cycle by index, so file 3 and every fourth one after it get 0444; they are set after
    // writing, since a read-only mode would block the write.
    fs::permissions(file, permissions[i % permissions.size()], error);
    if (error) return std::unexpected(posixError(error));
  }
  return {};
}

// Halving the finished archive keeps its start but cuts off its end.
Result<void> truncateToHalf(const fs::path& file) {
  std::error_code error;
  auto size = fs::file_size(file, error);
  if (!error) fs::resize_file(file, size / 2, error);
  if (error) return std::unexpected(posixError(error));
  return {};
}

Result<void> writeArchive(const fs::path& staging, const PackageOptions& options,
                          const fs::path& archive) {
  // Under this defect the archive holds a bundle, but none named "Lumora Browser.app".
  std::string appName =
      options.defect == Defect::archiveWithoutApp ? "Lumora.app" : "Lumora Browser.app";
  fs::path bundle = staging / appName;
  // Under bundleLink the bundle is only a link to linkTarget: nothing is written or sealed, and
  // -snl below stores the link itself.
  if (options.defect == Defect::bundleLink) {
    std::error_code error;
    fs::create_directory_symlink(options.linkTarget, bundle, error);
    if (error) return std::unexpected(posixError(error));
  } else if (auto written = writeBundle(bundle, options); !written) {
    return written;
  } else if (options.sealKey) {
    if (auto sealed = sealBundle(bundle, *options.sealKey); !sealed) return sealed;
  }

  // -snl keeps symbolic links, such as the framework's Versions/Current, as links; -bso0 and -bsp0
  // silence standard output and progress, so only errors reach the captured stream.
  std::vector<std::string> arguments = {"a", "-bd", "-bso0", "-bsp0", "-snl", "-y"};
  // From 64 MiB of filler on, the fastest level and two threads keep large bundles quick.
  if (options.fillerBytes >= kLargeBundle) {
    arguments.insert(arguments.end(), {"-mx=1", "-mmt=2"});
  }
  // The archive path is absolute, since buildPackage makes the output absolute, while the bundle
  // is named relative to the staging folder the tool runs in, so the entries start at the bundle's
  // name.
  arguments.insert(arguments.end(), {archive.string(), appName});
  if (auto made = run(options.sevenZip, arguments, staging); !made) return made;
  std::error_code error;
  // Errors of the removal are ignored; from here on only the archive matters.
  fs::remove_all(bundle, error);  // it has done its job; large ones need the room
  if (options.defect == Defect::brokenBrowser7z) return truncateToHalf(archive);
  return {};
}

Result<void> writeZip(const fs::path& staging, const PackageOptions& options, const fs::path& zip) {
  std::string folderName = options.defect == Defect::noPackageFolder ? "payload" : "package";
  fs::path folder = staging / folderName;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return std::unexpected(posixError(error));

  if (options.defect != Defect::noBrowser7z) {
    if (auto written = writeArchive(staging, options, folder / "browser.7z"); !written) {
      return written;
    }
  }
  if (options.defect != Defect::no7za) {
    fs::copy_file(options.sevenZip, folder / "7za", fs::copy_options::overwrite_existing, error);
    if (!error) {
      // The copy gets 0644 under sevenZaNotExecutable and 0755 otherwise.
      auto mode = options.defect == Defect::sevenZaNotExecutable ? 0644 : 0755;
      fs::permissions(folder / "7za", fs::perms(mode), error);
    }
    if (error) return std::unexpected(posixError(error));
  }
  if (options.defect == Defect::sevenZaLink) {
    fs::remove(folder / "7za", error);
    fs::create_symlink(options.linkTarget, folder / "7za", error);
  } else if (options.defect == Defect::appFolderLink) {
    fs::create_directory_symlink(options.linkTarget, folder / "app", error);
  } else if (options.defect == Defect::packageLink) {
    // The real folder goes; the ZIP holds only the link in its place.
    fs::remove_all(folder, error);
    if (!error) fs::create_directory_symlink(options.linkTarget, folder, error);
  }
  if (error) return std::unexpected(posixError(error));

  // -y stores symbolic links as links.
  std::vector<std::string> arguments = {"-q", "-r", "-y", "-X"};
  if (options.fillerBytes >= kLargeBundle) arguments.push_back("-1");
  // Run in staging with the folder's relative name, so the ZIP's entries start at "package/", or
  // "payload/" under noPackageFolder.
  arguments.insert(arguments.end(), {zip.string(), folderName});
  return run("/usr/bin/zip", arguments, staging);
}

}  // namespace

std::string_view defectName(Defect defect) {
  for (const auto& [value, name] : kDefectNames) {
    if (value == defect) return name;
  }
  // A value missing from the table is shown as "none".
  return "none";
}

std::optional<Defect> defectNamed(std::string_view name) {
  for (const auto& [value, known] : kDefectNames) {
    // The match is exact and case-sensitive; a name not in the table gives nullopt.
    if (known == name) return value;
  }
  return std::nullopt;
}

std::vector<Defect> allDefects() {
  std::vector<Defect> defects;
  for (const auto& entry : kDefectNames) defects.push_back(entry.first);
  return defects;
}

Result<void> buildPackage(const fs::path& output, const PackageOptions& options) {
  // Made absolute because the tools run inside the staging folder, where a relative path would
  // resolve to a different place.
  fs::path target = fs::absolute(output);
  // This defect skips staging and writes plain text straight to the output.
  if (options.defect == Defect::notAZip) {
    return writeText(target, "This is not a ZIP archive.\n", fs::perms(0644));
  }
  std::error_code error;
  fs::create_directories(target.parent_path(), error);
  if (error) return std::unexpected(posixError(error));
  // The staging folder removes itself, with any half-made ZIP, on every return below.
  auto staging = StagingFolder::besides(target);
  if (!staging) return std::unexpected(staging.error());
  fs::path zip = staging->path() / "package.zip";
  if (auto written = writeZip(staging->path(), options, zip); !written) return written;
  fs::rename(zip, target, error);
  if (error) return std::unexpected(posixError(error));
  return {};
}

std::optional<uint64_t> parseSize(std::string_view text) {
  uint64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  std::string_view suffix(end, text.data() + text.size() - end);
  int shift = suffix.empty()                   ? 0
              : suffix == "K" || suffix == "k" ? 10
              : suffix == "M" || suffix == "m" ? 20
              : suffix == "G" || suffix == "g" ? 30
                                               : -1;
  // The shift must not lose bits: "64M" gives 64 << 20 = 67108864, while a value above UINT64_MAX
  // >> 30 with G gives nullopt, and anything after the digits other than one suffix letter, such
  // as ".5M", is refused.
  if (shift < 0 || (shift > 0 && value > (UINT64_MAX >> shift))) return std::nullopt;
  return value << shift;
}

Result<void> sealBundle(const fs::path& bundle, const fs::path& keyFile) {
  std::ifstream in(keyFile);
  std::stringstream key;
  key << in.rdbuf();
  // The stream's state after the copy tells whether the file could be opened and read.
  if (!in) return std::unexpected(failure("cannot read the seal key " + keyFile.string()));
  return writeBundleSeal(bundle, key.str());
}

std::filesystem::path PackageOptions::testSealKey() {
  return LUMORA_TEST_SEAL_KEY;
}

}  // namespace lumora::package_builder
