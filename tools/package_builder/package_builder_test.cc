#include "tools/package_builder/package_builder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "platform/bundle/bundle.h"
#include "platform/process/subprocess.h"
#include "testing/scratch_dir.h"

namespace lumora::package_builder {
namespace {

namespace fs = std::filesystem;

struct Ran {
  int status = -1;
  std::string output;
};

Ran run(const fs::path& tool, std::vector<std::string> arguments) {
  std::mutex mutex;  // both streams' readers append to one text
  std::string output;
  ProcessLaunch launch;
  launch.executable = tool;
  launch.arguments = std::move(arguments);
  launch.standardOutput = [&](std::string_view chunk) {
    std::lock_guard lock(mutex);
    output.append(chunk);
  };
  // Standard error shares this callback, so output holds both streams mixed in the order their
  // chunks arrive; the mutex keeps the two readers from appending at the same moment.
  launch.standardError = launch.standardOutput;
  auto status = runToExit(std::move(launch));
  // A launch that yields no status counts as -1, which no check for 0 or 2 accepts.
  return {status ? *status : -1, output};
}

mode_t modeOf(const fs::path& file) {
  struct stat status {};
  // lstat describes a symbolic link itself rather than its target. The mask keeps the permission,
  // setuid, setgid and sticky bits and drops the file type. A file that cannot be stat'ed gives 0.
  return ::lstat(file.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

TEST(PackageBuilderTest, BuildsTheLayoutWithARunnableBrowserBundle) {
  testing::ScratchDir scratch;
  PackageOptions options;
  options.version = "2.3.4";
  options.fillerBytes = 100'000;
  options.fillerFiles = 5;
  ASSERT_TRUE(buildPackage(scratch / "out/package.zip", options));
  // Nothing of the staging is left beside the package.
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch / "out"), fs::directory_iterator()), 1);

  ASSERT_EQ(run("/usr/bin/unzip", {"-qq", (scratch / "out/package.zip").string(), "-d",
                                   (scratch / "unzipped").string()})
                .status,
            0);
  fs::path package = scratch / "unzipped/package";
  EXPECT_EQ(modeOf(package / "7za"), 0755u);
  // 7za should be a copy of the default sevenZip, /usr/bin/7zz; only the sizes are compared.
  EXPECT_EQ(fs::file_size(package / "7za"), fs::file_size("/usr/bin/7zz"));
  // Extracting with the packaged copy shows both that the copied 7za runs and that browser.7z is a
  // valid archive.
  ASSERT_EQ(run(package / "7za",
                {"x", "-y", (package / "browser.7z").string(), "-o" + (scratch / "app").string()})
                .status,
            0);

  fs::path app = scratch / "app/Lumora Browser.app";
  auto info = readPropertyListStrings(app / "Contents/Info.plist");
  ASSERT_TRUE(info);
  EXPECT_EQ(info->at("CFBundleIdentifier"), "org.lumora.browser");
  EXPECT_EQ(info->at("CFBundleShortVersionString"), "2.3.4");
  EXPECT_EQ(info->at("CFBundleExecutable"), "Lumora Browser");

  uint64_t fillerBytes = 0;
  int fillerFiles = 0;
  std::set<mode_t> modes;
  for (const auto& entry : fs::recursive_directory_iterator(app / "Contents/Resources/filler")) {
    if (!entry.is_regular_file()) continue;
    fillerBytes += entry.file_size();
    ++fillerFiles;
    modes.insert(modeOf(entry.path()));
  }
  // The totals must come out at exactly 100,000 bytes over 5 regular files, however they are
  // split. All four modes must appear among those five files.
  EXPECT_EQ(fillerBytes, 100'000u);
  EXPECT_EQ(fillerFiles, 5);
  EXPECT_EQ(modes, (std::set<mode_t>{0444, 0600, 0644, 0755}));
  fs::path current = app / "Contents/Frameworks/Lumora Core.framework/Versions/Current";
  ASSERT_TRUE(fs::is_symlink(current));
  // Current must hold the relative name A, not an absolute path.
  EXPECT_EQ(fs::read_symlink(current), "A");

  // The browser stand-in keeps running until it is asked to quit, then ends cleanly.
  ProcessLaunch browser;
  browser.executable = app / "Contents/MacOS/Lumora Browser";
  auto process = Subprocess::start(std::move(browser));
  ASSERT_TRUE(process);
  // The pause gives a process that would quit by itself time to do so; the check on its /proc
  // entry relies on Linux procfs.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(fs::exists("/proc/" + std::to_string((*process)->pid()) + "/status"));
  ASSERT_EQ(::kill((*process)->pid(), SIGTERM), 0);
  // An exit status of 0 means the process ended cleanly after the SIGTERM.
  EXPECT_EQ((*process)->wait(), 0);
}

TEST(PackageBuilderTest, SizesAndDefectNamesRoundTrip) {
  struct Case {
    const char* text;
    std::optional<uint64_t> size;
  } cases[] = {{"1048576", 1048576}, {"512K", 512 << 10},  {"64M", 64ull << 20},
               {"1G", 1ull << 30},   {"", std::nullopt},   {"12X", std::nullopt},
               {"M", std::nullopt},  {"-1", std::nullopt}, {"99999999999G", std::nullopt}};
  // Empty text, an unknown suffix, a bare suffix, a sign, and 99999999999 × 2^30 (past 64 bits)
  // must all give nothing.
  for (const auto& c : cases) EXPECT_EQ(parseSize(c.text), c.size) << c.text;

  std::set<std::string_view> names;
  for (Defect defect : allDefects()) {
    names.insert(defectName(defect));
    EXPECT_EQ(defectNamed(defectName(defect)), defect);
  }
  // Equal counts prove that no two defects share a name.
  EXPECT_EQ(names.size(), allDefects().size());
  EXPECT_EQ(defectNamed("no-such-defect"), std::nullopt);
}

TEST(PackageBuilderTest, CommandLine) {
  testing::ScratchDir scratch;
  // LUMORA_PACKAGE_BUILDER is used as the path of the built tool's executable.
  auto help = run(LUMORA_PACKAGE_BUILDER, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("--defect"), std::string::npos);
  EXPECT_NE(help.output.find("7za-not-executable"), std::string::npos);

  // Exit status 2 marks a usage error. Here the cases are an unknown option and a size with no
  // --output, and neither run may leave a file behind.
  EXPECT_EQ(run(LUMORA_PACKAGE_BUILDER, {"--output", (scratch / "a.zip").string(), "--bogus", "1"})
                .status,
            2);
  EXPECT_EQ(run(LUMORA_PACKAGE_BUILDER, {"--size", "1K"}).status, 2);  // no output
  EXPECT_FALSE(fs::exists(scratch / "a.zip"));

  auto built = run(LUMORA_PACKAGE_BUILDER, {"--output", (scratch / "b.zip").string(), "--size",
                                            "4K", "--files", "2", "--defect", "no-7za"});
  EXPECT_EQ(built.status, 0) << built.output;
  auto listing = run("/usr/bin/unzip", {"-Z1", (scratch / "b.zip").string()});
  // With no-7za the ZIP lists only the package folder and browser.7z, in that order.
  EXPECT_EQ(listing.output, "package/\npackage/browser.7z\n");
}

}  // namespace
}  // namespace lumora::package_builder
