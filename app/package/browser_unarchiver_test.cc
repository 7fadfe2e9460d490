/*
 * Tests BrowserUnarchiver's two steps on packages made by package_builder, some with injected
 * defects. unarchiveMainZip runs unzip into a "<zip stem>-output" folder of the working directory
 * and checks for package/7za and package/browser.7z. unarchiveBrowserVia7Z then runs that 7za into
 * package/app and validates the bundle, its version and its seal. ToolRunner wraps the real
 * process runner so each tool call is recorded and can be delayed or replaced by a failure.
 * ProgressRecorder keeps every progress value with the thread that reported it. The tests cover
 * progress order, rerun cleanup, the error for each defect, seal trust, links leading out of the
 * package, size limits, execute bits and the threads of synthetic progress.
 */
#include "app/package/browser_unarchiver.h"
#include "app/shared/system_process_runner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/package/browser_unarchiver_errors.h"
#include "engine/browser_bundle_errors.h"
#include "engine/bundle_validation.h"
#include "engine/process_errors.h"
#include "platform/log/log_capture.h"
#include "platform/workspace/recording_workspace.h"
#include "testing/bundle_fixture.h"
#include "testing/scratch_dir.h"
#include "tools/package_builder/package_builder.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using package_builder::Defect;
using package_builder::PackageOptions;
using Strings = std::vector<std::string>;

// Runs the real tools, recording each call; optionally waits first or fails instead.
class ToolRunner final : public ProcessRunner {
 public:
  // One recorded invocation, kept by value so it can be inspected after the unarchiver's own
  // strings are gone.
  struct Call {
    std::string launchPath;
    Strings arguments;
  };

  // The call is recorded before the delay and before any injected failure, so calls() also lists
  // runs that failed or never reached the real tool.
  Result<void> runProcess(const std::string& launchPath, const Strings& arguments,
                          OutputHandler standardOutput, OutputHandler standardError,
                          KeepRunning keepRunning) override {
    {
      // The lock lets calls() read the list from the test thread while a run may still be
      // appending from another thread.
      std::lock_guard lock(mutex_);
      calls_.push_back({launchPath, arguments});
    }
    // A nonzero delay keeps the tool call open long enough for the unarchiver's synthetic progress
    // to tick. The tests use 300 ms and 100 ms.
    std::this_thread::sleep_for(delay);
    // An injected failure stands in for the whole run, so the real tool never starts and nothing
    // is unpacked.
    if (failure) return std::unexpected(*failure);
    return real_.runProcess(launchPath, arguments, std::move(standardOutput),
                            std::move(standardError), std::move(keepRunning));
  }

  // Returns a copy taken under the lock, so the caller can iterate it while other threads keep
  // recording.
  std::vector<Call> calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }

  std::chrono::milliseconds delay{0};
  std::optional<Error> failure;

 private:
  // The real runner starts with default Locations and a recording workspace, and every call not
  // failed by the test reaches it.
  SystemProcessRunner real_{Locations{}, std::make_shared<RecordingWorkspace>()};
  mutable std::mutex mutex_;
  std::vector<Call> calls_;
};

// Progress values in arrival order, with the thread each came from.
class ProgressRecorder {
 public:
  // The value and its thread id are appended under one lock, so values()[i] and threads()[i]
  // always describe the same report. The lambda captures this, so the recorder must outlive every
  // use of the callback.
  std::function<void(double)> callback() {
    return [this](double value) {
      std::lock_guard lock(mutex_);
      values_.push_back(value);
      threads_.push_back(std::this_thread::get_id());
    };
  }
  std::vector<double> values() const {
    std::lock_guard lock(mutex_);
    return values_;
  }
  std::vector<std::thread::id> threads() const {
    std::lock_guard lock(mutex_);
    return threads_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<double> values_;
  std::vector<std::thread::id> threads_;
};

// Holds when every value lies in [low, high] and none is below its predecessor, and an empty list
// passes. For example {0, 0.1, 0.1, 1} passes, while {0, 0.5, 0.4} fails at the third value.
bool nonDecreasingWithin(const std::vector<double>& values, double low, double high) {
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] < low || values[i] > high) return false;
    if (i > 0 && values[i] < values[i - 1]) return false;
  }
  return true;
}

// Yields null when the error is not of type E, which is why the tests assert non-null before
// reading the result.
template <typename E>
const E* errorAs(const Error& error) {
  return error.as<E>();
}

class BrowserUnarchiverTest : public ::testing::Test {
 protected:
  // The fixture's working-directory provider creates the folder on each call before returning it.
  // Its unarchiver trusts only the test key and refuses unsealed bundles.
  BrowserUnarchiverTest()
      : working(scratch / "LumoraWebInstaller"),
        runner(std::make_shared<ToolRunner>()),
        unarchiver(
            [this]() -> Result<fs::path> {
              fs::create_directories(working);
              return working;
            },
            runner, testSealTrust()) {}

  // The vendor's test key, with which the package builder seals by default.
  static BrowserUnarchiver::SealTrust testSealTrust(bool allowUnsealed = false) {
    // The PEM file is read whole as text and passed on as the single trusted key. allowUnsealed
    // defaults to false.
    std::ifstream in(std::string(LUMORA_TEST_KEYS_DIR) + "/vendor-test-ed25519.pub.pem");
    std::stringstream key;
    key << in.rdbuf();
    return {{key.str()}, allowUnsealed};
  }

  // Builds into scratch/downloads/<name>. A build failure is only a non-fatal failure here, and
  // the path is returned anyway, so the calling test goes on and fails at its own assertion.
  fs::path buildPackage(const std::string& name, PackageOptions options = {}) {
    fs::path file = scratch / "downloads" / name;
    auto built = package_builder::buildPackage(file, options);
    if (!built) ADD_FAILURE() << built.error().localizedDescription();
    return file;
  }

  static PackageOptions withDefect(Defect defect) {
    PackageOptions options;
    options.defect = defect;
    return options;
  }

  testing::ScratchDir scratch;
  fs::path working;
  std::shared_ptr<ToolRunner> runner;
  BrowserUnarchiver unarchiver;
};

// Runs both steps on a sound package and checks paths, progress, the exact tool command lines, the
// log sequence and the cleanup. The zip "lumora-3.1.4.zip" unpacks to
// working/"lumora-3.1.4-output".
TEST_F(BrowserUnarchiverTest, UnpacksAndValidatesTheBrowserWithProgressInOrder) {
  PackageOptions options;
  options.version = "3.1.4";
  fs::path zip = buildPackage("lumora-3.1.4.zip", options);
  LogCapture logs;
  ProgressRecorder zipProgress;
  auto package = unarchiver.unarchiveMainZip(zip, zipProgress.callback());
  ASSERT_TRUE(package) << package.error().localizedDescription();

  fs::path output = working / "lumora-3.1.4-output";
  EXPECT_EQ(package->sevenZaExecutable, output / "package/7za");
  EXPECT_EQ(package->browserArchive, output / "package/browser.7z");
  auto zipValues = zipProgress.values();
  // There must be at least three values: the first step reports 0.0 first, then 0.1, and it ends
  // at exactly 1.0.
  ASSERT_GE(zipValues.size(), 3u);
  EXPECT_EQ(zipValues[0], 0.0);
  EXPECT_EQ(zipValues[1], 0.1);
  EXPECT_EQ(zipValues.back(), 1.0);
  EXPECT_TRUE(nonDecreasingWithin(zipValues, 0.0, 1.0));

  ProgressRecorder sevenZProgress;
  auto app = unarchiver.unarchiveBrowserVia7Z(package->sevenZaExecutable, package->browserArchive,
                                              false, sevenZProgress.callback());
  ASSERT_TRUE(app) << app.error().localizedDescription();
  EXPECT_EQ(*app, output / "package/app/Lumora Browser.app");
  // Validation reads the version back from the unpacked bundle, and it must equal the one the
  // package was built with.
  EXPECT_EQ(validatedBrowserVersion(Url::fileURL(*app)), "3.1.4");
  EXPECT_TRUE(nonDecreasingWithin(sevenZProgress.values(), 0.0, 1.0));

  // There are exactly two tool runs: unzip with -qq into the output folder, then the package's own
  // 7za with x, -bsp1 and -y, and "-o" joined to the target folder without a space.
  auto calls = runner->calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].launchPath, "/usr/bin/unzip");
  EXPECT_EQ(calls[0].arguments, (Strings{"-qq", zip.string(), "-d", output.string()}));
  EXPECT_EQ(calls[1].launchPath, (output / "package/7za").string());
  EXPECT_EQ(calls[1].arguments,
            (Strings{"x", "-bsp1", "-y", (output / "package/browser.7z").string(),
                     "-o" + (output / "package/app").string()}));
  // The log lines come in this order, and the second one names the output folder as a file URL
  // rather than a plain path.
  EXPECT_EQ(
      logs.messages("BrowserUnarchiver"),
      (Strings{"Unarchiving zip from " + zip.string(),
               "Unarchiving to " + Url::fileURL(output).absoluteString(),
               "Unarchived zip successfully and everything is in the expected places",
               "Unarchiving via 7z",
               "7z successful. Validating that this is a valid Lumora Browser.app", "All good"}));

  // Once installed, only the package stays.
  ASSERT_TRUE(unarchiver.removeUnpacked(zip));
  // removeUnpacked deletes only the output folder and keeps the downloaded zip.
  EXPECT_FALSE(fs::exists(output));
  EXPECT_TRUE(fs::exists(zip));
  // A second removal with nothing left still succeeds.
  EXPECT_TRUE(unarchiver.removeUnpacked(zip)) << "nothing left to remove is no error";
}

// Rerunning on the same zip must start from an empty output folder: a file left from the first run
// is gone, and the removal is logged exactly once.
TEST_F(BrowserUnarchiverTest, ASecondRunRemovesTheEarlierOutputFirst) {
  fs::path zip = buildPackage("package.zip");
  ASSERT_TRUE(unarchiver.unarchiveMainZip(zip, [](double) {}));
  // The stale file is written into the first run's output folder, outside the package directory.
  std::ofstream(working / "package-output/stale") << "from the first run";

  LogCapture logs;
  auto again = unarchiver.unarchiveMainZip(zip, [](double) {});
  ASSERT_TRUE(again);
  EXPECT_EQ(again->browserArchive, working / "package-output/package/browser.7z");
  EXPECT_FALSE(fs::exists(working / "package-output/stale"));
  EXPECT_EQ(logs.count("BrowserUnarchiver", "Already found output directory. Removing it first"),
            1u);
}

// An extension in capitals counts as no .zip. The refusal comes before any progress report, any
// tool run or the creation of an output folder.
TEST_F(BrowserUnarchiverTest, AZipNameInCapitalsIsRefusedBeforeAnyProgress) {
  fs::path zip = buildPackage("package.ZIP");
  ProgressRecorder progress;
  auto result = unarchiver.unarchiveMainZip(zip, progress.callback());
  ASSERT_FALSE(result);
  auto* error = errorAs<BrowserUnarchiverErrors>(result.error());
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->kind(), BrowserUnarchiverErrors::Case::noExpectedZIP);
  EXPECT_TRUE(progress.values().empty());
  EXPECT_TRUE(runner->calls().empty());
  EXPECT_FALSE(fs::exists(working / "package-output"));
}

// Each defect is paired with the step that must fail (1 for the unzip step, 2 for the 7za step)
// and a matcher for the expected error.
TEST_F(BrowserUnarchiverTest, BrokenPackagesFailWithTheirError) {
  using UC = BrowserUnarchiverErrors::Case;
  using BC = BrowserBundleErrors::Case;
  auto unarchiverCase = [](UC expected) {
    return [expected](const Error& error) {
      auto* value = errorAs<BrowserUnarchiverErrors>(error);
      return value && value->kind() == expected;
    };
  };
  auto bundleCase = [](BC expected) {
    return [expected](const Error& error) {
      auto* value = errorAs<BrowserBundleErrors>(error);
      return value && value->kind() == expected;
    };
  };
  // Matches a ProcessErrors whose launch path ends with the given suffix and whose exit code is
  // equal. The suffix "/package/7za" works because 7za runs from inside the output folder.
  auto toolFailed = [](std::string tool, int64_t code) {
    return [tool, code](const Error& error) {
      auto* value = errorAs<ProcessErrors>(error);
      return value && value->launchPath().ends_with(tool) && value->exitCode() == code;
    };
  };
  struct Case {
    Defect defect;
    int failingStep;
    std::function<bool(const Error&)> matches;
  } cases[] = {
      {Defect::notAZip, 1, toolFailed("/usr/bin/unzip", 9)},
      {Defect::noPackageFolder, 1, unarchiverCase(UC::zipDoesNotContainPackageDirectory)},
      {Defect::no7za, 1, unarchiverCase(UC::packageDoesNotContain7zaExecutable)},
      {Defect::noBrowser7z, 1, unarchiverCase(UC::packageDoesNotContainBrowser7z)},
      {Defect::brokenBrowser7z, 2, toolFailed("/package/7za", 2)},
      {Defect::archiveWithoutApp, 2, unarchiverCase(UC::couldntProduceBrowserApp)},
      {Defect::wrongBundleIdentifier, 2, bundleCase(BC::wrongBundleID)},
      {Defect::noShortVersionString, 2, bundleCase(BC::noShortVersionStringInInfoDictionary)},
  };
  // Every defect is built into a zip named after it, and SCOPED_TRACE labels each failure with
  // that name.
  for (const auto& c : cases) {
    std::string name(package_builder::defectName(c.defect));
    SCOPED_TRACE(name);
    fs::path zip = buildPackage(name + ".zip", withDefect(c.defect));
    ProgressRecorder progress;
    auto package = unarchiver.unarchiveMainZip(zip, progress.callback());
    if (c.failingStep == 1) {
      ASSERT_FALSE(package);
      EXPECT_TRUE(c.matches(package.error())) << package.error().localizedDescription();
      // A first step that fails never reports completion. This reads back(), so at least one value
      // must have been reported.
      EXPECT_NE(progress.values().back(), 1.0);
      continue;
    }
    ASSERT_TRUE(package) << package.error().localizedDescription();
    // The second step runs only for defects whose first step succeeded, and it must then fail with
    // the matched error.
    auto app = unarchiver.unarchiveBrowserVia7Z(package->sevenZaExecutable, package->browserArchive,
                                                false, [](double) {});
    ASSERT_FALSE(app);
    EXPECT_TRUE(c.matches(app.error())) << app.error().localizedDescription();
  }
}

// Only what the vendor sealed is unpacked into an installable bundle: a package without a seal,
// or sealed with a key not trusted, fails with the seal's error before the install press; a
// vendor's test build may take one without a seal.
TEST_F(BrowserUnarchiverTest, AnUnsealedOrForeignSealedBundleFailsAsTheSealSays) {
  // Runs both steps with the given unarchiver and returns the first error, or the bundle's path.
  auto unpack = [&](BrowserUnarchiver& with, const fs::path& zip) -> Result<fs::path> {
    auto package = with.unarchiveMainZip(zip, [](double) {});
    if (!package) return std::unexpected(package.error());
    return with.unarchiveBrowserVia7Z(package->sevenZaExecutable, package->browserArchive, false,
                                      [](double) {});
  };
  PackageOptions unsealed;
  // Resetting sealKey builds the package without any seal, whereas the default options seal with
  // the vendor test key.
  unsealed.sealKey.reset();
  PackageOptions foreign;
  // This package is sealed with a key that the trusted set does not contain.
  foreign.sealKey = fs::path(LUMORA_TEST_KEYS_DIR) / "untrusted-ed25519.pem";
  const struct {
    const char* name;
    PackageOptions options;
    const char* difference;
  } cases[] = {{"unsealed", unsealed, "no seal"},
               {"sealed by a key not trusted", foreign, "signature not trusted"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto app = unpack(unarchiver, buildPackage(std::string(c.name) + ".zip", c.options));
    ASSERT_FALSE(app);
    auto* error = errorAs<BrowserBundleErrors>(app.error());
    ASSERT_NE(error, nullptr) << app.error().localizedDescription();
    // Both refusals carry the same full code and differ only in how the description ends.
    EXPECT_EQ(error->fullErrorCode(), 506);
    EXPECT_TRUE(app.error().localizedDescription().ends_with(c.difference))
        << app.error().localizedDescription();
  }
  // An unarchiver that allows unsealed bundles accepts the unsealed package but still refuses a
  // foreign seal. Its provider does not create the folder, which already exists from the earlier
  // runs.
  BrowserUnarchiver testBuild([this]() -> Result<fs::path> { return working; }, runner,
                              testSealTrust(true));
  EXPECT_TRUE(unpack(testBuild, buildPackage("unsealed-test-build.zip", unsealed)));
  EXPECT_FALSE(unpack(testBuild, buildPackage("foreign-test-build.zip", foreign)));
}

// A tree's paths, kinds, sizes and permissions, to show that nothing in it changed.
std::vector<std::string> snapshot(const fs::path& root) {
  // Uses lstat so that a link is recorded as itself rather than as its target. Entries are sorted
  // so the comparison does not depend on traversal order.
  std::vector<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    struct stat status {};
    ::lstat(entry.path().c_str(), &status);
    entries.push_back(fs::relative(entry.path(), root).string() + " " +
                      std::to_string(status.st_mode) + " " + std::to_string(status.st_size));
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

// Links in the package that lead outside it are missing items: nothing outside is made
// executable, run, written or taken for the bundle.
TEST_F(BrowserUnarchiverTest, LinksLeadingOutOfThePackageAreRefused) {
  using UC = BrowserUnarchiverErrors::Case;
  // Everything the links point to lives under "outside", and the marker file appears only if the
  // script is ever run.
  fs::path outside = scratch / "outside";
  fs::path marker = scratch / "ran";
  // What the links lead to: a script that would leave a marker, a package-like folder with a
  // working 7za and archive, an empty folder, and a valid browser bundle.
  fs::create_directories(outside / "payload");
  // The script is left at 0644, so it could only run if the package's 7za step made it executable.
  // Such a chmod would also change its entry in the snapshot.
  std::ofstream(outside / "script") << "#!/bin/sh\ntouch '" << marker.string() << "'\n";
  fs::permissions(outside / "script", fs::perms(0644));
  {
    // A normal package is unpacked only to copy out a working 7za and browser.7z for the
    // package-like folder.
    auto normal = buildPackage("normal.zip");
    auto unpacked = unarchiver.unarchiveMainZip(normal, [](double) {});
    ASSERT_TRUE(unpacked);
    fs::copy_file(unpacked->sevenZaExecutable, outside / "payload/7za");
    fs::copy_file(unpacked->browserArchive, outside / "payload/browser.7z");
  }
  fs::create_directories(outside / "empty");
  testing::writeBundle(outside / "Lumora Browser.app", testing::browserInfo("9.9.9"));
  // The snapshot is taken after the targets are set up and is compared at the end, so any change
  // to a mode, a size or an entry under "outside" fails the test.
  auto before = snapshot(outside);

  // Each defect places a link to its target where the unarchiver expects a real item, and the link
  // must be treated as if the item were missing, at the given step.
  struct Case {
    Defect defect;
    fs::path target;
    int failingStep;
    UC error;
  } cases[] = {
      {Defect::sevenZaLink, outside / "script", 1, UC::packageDoesNotContain7zaExecutable},
      {Defect::packageLink, outside / "payload", 1, UC::zipDoesNotContainPackageDirectory},
      {Defect::appFolderLink, outside / "empty", 2, UC::couldntProduceBrowserApp},
      {Defect::bundleLink, outside / "Lumora Browser.app", 2, UC::couldntProduceBrowserApp},
  };
  for (const auto& c : cases) {
    std::string name(package_builder::defectName(c.defect));
    SCOPED_TRACE(name);
    auto options = withDefect(c.defect);
    options.linkTarget = c.target;
    fs::path zip = buildPackage(name + ".zip", options);
    auto package = unarchiver.unarchiveMainZip(zip, [](double) {});
    std::optional<Error> error;
    if (c.failingStep == 1) {
      ASSERT_FALSE(package);
      error = package.error();
    } else {
      ASSERT_TRUE(package) << package.error().localizedDescription();
      auto app = unarchiver.unarchiveBrowserVia7Z(package->sevenZaExecutable,
                                                  package->browserArchive, false, [](double) {});
      ASSERT_FALSE(app);
      error = app.error();
    }
    auto* value = errorAs<BrowserUnarchiverErrors>(*error);
    ASSERT_NE(value, nullptr) << error->localizedDescription();
    EXPECT_EQ(value->kind(), c.error);
  }
  // Both checks cover all four cases together: nothing was run and nothing under "outside"
  // changed.
  EXPECT_FALSE(fs::exists(marker));
  EXPECT_EQ(snapshot(outside), before);
}

// A package that unpacks to more than its limit is stopped and leaves nothing behind, at either
// step: here a limit that unzip's output fits and the bundle's 8 MiB of filler does not.
TEST_F(BrowserUnarchiverTest, UnpackingPastTheLimitFailsAndRemovesWhatItWrote) {
  // 8 << 20 is 8,388,608 bytes of filler inside the bundle.
  PackageOptions options;
  options.fillerBytes = 8 << 20;
  fs::path zip = buildPackage("package.zip", options);
  // Builds a fresh unarchiver with the given limit. Its provider does not create the working
  // folder, so the folder is created here first.
  auto runAll = [&](BrowserUnarchiver::UnpackLimit limit) -> std::optional<Error> {
    BrowserUnarchiver limited([this]() -> Result<fs::path> { return working; }, runner,
                              testSealTrust(), limit);
    fs::create_directories(working);
    auto package = limited.unarchiveMainZip(zip, [](double) {});
    if (!package) return package.error();
    auto app = limited.unarchiveBrowserVia7Z(package->sevenZaExecutable, package->browserArchive,
                                             false, [](double) {});
    if (!app) return app.error();
    return std::nullopt;
  };
  struct Case {
    const char* name;
    BrowserUnarchiver::UnpackLimit limit;
    fs::path removed;
  } cases[] = {
      {"unzip", {.archiveMultiple = 1, .floor = 0}, working / "package-output"},
      {"7za", {.archiveMultiple = 0, .floor = 5 << 20}, working / "package-output/package/app"},
  };
  for (const auto& c : cases) {
    auto error = runAll(c.limit);
    ASSERT_TRUE(error) << c.name;
    auto* platform = error->as<PlatformError>();
    ASSERT_NE(platform, nullptr) << c.name << ": " << error->localizedDescription();
    // Going past the limit surfaces as a platform error carrying EFBIG, not as an unarchiver case.
    EXPECT_EQ(platform->code(), EFBIG) << c.name;
    EXPECT_FALSE(fs::exists(c.removed)) << c.name;
  }
  // The default limit lets the same package through both steps.
  EXPECT_FALSE(runAll({}));
}

TEST_F(BrowserUnarchiverTest, The7zaWithoutExecuteBitsIsMadeExecutable) {
  // The defect packs 7za at mode 0644. The first step must add the execute bits (0755), and the
  // 7za step then runs it successfully.
  fs::path zip = buildPackage("package.zip", withDefect(Defect::sevenZaNotExecutable));
  auto package = unarchiver.unarchiveMainZip(zip, [](double) {});
  ASSERT_TRUE(package) << package.error().localizedDescription();
  struct stat status {};
  ASSERT_EQ(::stat(package->sevenZaExecutable.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0644u | 0111u);
  EXPECT_TRUE(unarchiver.unarchiveBrowserVia7Z(package->sevenZaExecutable, package->browserArchive,
                                               false, [](double) {}));
}

// With unzip held for 300 ms, every value strictly between 0.1 and 1.0 is a synthetic tick. Each
// tick must come from a thread other than the test's own.
TEST_F(BrowserUnarchiverTest, SyntheticProgressTicksOffTheCallersThreadWhileUnzipRuns) {
  fs::path zip = buildPackage("package.zip");
  runner->delay = std::chrono::milliseconds(300);
  ProgressRecorder progress;
  ASSERT_TRUE(unarchiver.unarchiveMainZip(zip, progress.callback()));

  auto values = progress.values();
  auto threads = progress.threads();
  EXPECT_TRUE(nonDecreasingWithin(values, 0.0, 1.0));
  EXPECT_EQ(values.back(), 1.0);
  size_t ticks = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] > 0.1 && values[i] < 1.0) {
      ++ticks;
      EXPECT_NE(threads[i], std::this_thread::get_id());
    }
  }
  EXPECT_GE(ticks, 5u);  // about 18 at 60 Hz in 300 ms
}

TEST_F(BrowserUnarchiverTest, AFailedUnzipStopsTheSyntheticProgress) {
  fs::path zip = buildPackage("package.zip");
  runner->delay = std::chrono::milliseconds(100);
  // The runner fails after 100 ms without running unzip, and the error it returns must reach the
  // caller unchanged.
  runner->failure = ProcessErrors::terminatedNon0("/usr/bin/unzip", 3);
  ProgressRecorder progress;
  auto result = unarchiver.unarchiveMainZip(zip, progress.callback());
  ASSERT_FALSE(result);
  EXPECT_EQ(errorAs<ProcessErrors>(result.error())->exitCode(), 3);

  size_t reported = progress.values().size();
  EXPECT_GT(reported, 2u);  // 0.0, 0.1 and some ticks
  // After another 100 ms the count must not have grown, which shows the ticking ended with the
  // failed step.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(progress.values().size(), reported);
}

// A compressible bundle large enough for 7za to redraw its counter a few times (about every
// 200 ms). The tool names the file only while one is being written, so the files are big.
TEST_F(BrowserUnarchiverTest, ProgressOfRealSevenZipRisesThroughTheExtraction) {
  // 128 MiB of filler spread over 12 files keeps 7za busy long enough to redraw its counter
  // several times.
  PackageOptions options;
  options.fillerBytes = 128ull << 20;
  options.fillerFiles = 12;
  fs::path zip = buildPackage("large.zip", options);
  auto package = unarchiver.unarchiveMainZip(zip, [](double) {});
  ASSERT_TRUE(package) << package.error().localizedDescription();

  ProgressRecorder progress;
  ASSERT_TRUE(unarchiver.unarchiveBrowserVia7Z(package->sevenZaExecutable, package->browserArchive,
                                               false, progress.callback()));
  auto values = progress.values();
  ASSERT_GE(values.size(), 2u);
  EXPECT_TRUE(nonDecreasingWithin(values, 0.0, 1.0));
  // Progress must climb during the run itself, ending above both its first value and 0.3.
  EXPECT_GT(values.back(), values.front());
  EXPECT_GT(values.back(), 0.3);
}

}  // namespace
}  // namespace lumora
