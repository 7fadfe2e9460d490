#include "app/privileged/browser_installer_coordinator.h"

#include <gtest/gtest.h>

#include <atomic>

#include "app/privileged/browser_installer_client_via_main_installer.h"
#include "engine/browser_errors.h"
#include "platform/environment/environment.h"
#include "platform/log/log_capture.h"
#include "testing/bundle_fixture.h"
#include "testing/file_tree.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
using testing::treeDifference;
using testing::writeBrowserTree;

class BrowserInstallerCoordinatorTest : public ::testing::Test {
 protected:
  BrowserInstallerCoordinatorTest() : previousRoot_(system_root::get()) {
    system_root::set(scratch / "root");
  }
  ~BrowserInstallerCoordinatorTest() override { system_root::set(previousRoot_); }

  fs::path destination() const { return scratch / "root/Applications/Lumora Browser.app"; }
  Url destinationURL() const { return Url::fileURL(destination(), true); }
  Url offer(const std::string& version, unsigned seed) {
    fs::path bundle = scratch / ("offer-" + std::to_string(seed)) / "Lumora Browser.app";
    writeBrowserTree(bundle, version, seed);
    return Url::fileURL(bundle, true);
  }
  BrowserInstallerCoordinator::AdminTest admin(bool answer) {
    return [this, answer] {
      ++adminTests;
      return answer;
    };
  }

  testing::ScratchDir scratch;
  LogCapture capture;
  std::atomic<int> adminTests{0};

 private:
  fs::path previousRoot_;
};

TEST_F(BrowserInstallerCoordinatorTest, AnAdministratorInstallsDirectlyWithProgress) {
  struct Case {
    const char* name;
    const char* installedVersion;  // nothing installed when null
    bool skip;
    SuccessfulInstallationType::Case kind;
    bool copies;
  } cases[] = {
      {"nothing installed", nullptr, false, SuccessfulInstallationType::Case::newInstall, true},
      {"same version", "2.0", false, SuccessfulInstallationType::Case::reinstall, false},
      {"same version, check skipped", "2.0", true, SuccessfulInstallationType::Case::reinstall,
       true},
  };
  unsigned seed = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture capture;
    fs::remove_all(destination());
    if (c.installedVersion) writeBrowserTree(destination(), c.installedVersion, seed++);
    Url source = offer("2.0", seed++);
    std::vector<double> progress;
    BrowserInstallerCoordinator coordinator(false, c.skip, admin(true));

    auto result = coordinator.install(source, [&](double value) { progress.push_back(value); });

    ASSERT_TRUE(result) << result.error().localizedDescription();
    EXPECT_EQ(result->kind, c.kind);
    EXPECT_EQ(result->appFileURL, destinationURL());
    auto lines = capture.messages("BrowserInstallerCoordinator");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "User is admin, installing directly");
    EXPECT_EQ(lines.back(), (c.kind == SuccessfulInstallationType::Case::newInstall
                                 ? "Installation did finish with new install to "
                                 : "Installation did finish with reinstall to ") +
                                destination().string());
    if (c.copies) {
      ASSERT_FALSE(progress.empty());
      EXPECT_EQ(progress.back(), 1.0);
      EXPECT_EQ(
          capture.count("BrowserInstallerCoordinator", "Installation progress completion 1.000000"),
          1u);
      EXPECT_EQ(treeDifference(source.filePath(), destination()), std::nullopt);
    } else {
      EXPECT_TRUE(progress.empty());
    }
  }
}

TEST_F(BrowserInstallerCoordinatorTest, TheEnginesErrorSurfacesWithItsDescription) {
  writeBrowserTree(destination(), "1.0", 1);
  fs::path bundle = scratch / "offer/Lumora Browser.app";
  auto info = testing::browserInfo("unused");
  info.erase("CFBundleShortVersionString");
  testing::writeBundle(bundle, info);
  Url source = Url::fileURL(bundle, true);
  BrowserInstallerCoordinator coordinator(false, false, admin(true));

  auto result = coordinator.install(source, [](double) {});

  ASSERT_FALSE(result);
  auto expected = BrowserBundleErrors::noShortVersionStringInInfoDictionary(source);
  EXPECT_EQ(result.error().localizedDescription(), expected.localizedDescription());
  // In process the error keeps its own type, so the flow can report its analytics code (505).
  const auto* bundleError = result.error().as<BrowserBundleErrors>();
  ASSERT_NE(bundleError, nullptr);
  EXPECT_EQ(bundleError->fullErrorCode(), 505);
  EXPECT_TRUE(
      capture.contains("BrowserInstallerCoordinator", LogLevel::info,
                       "Installation did finish with error " + expected.localizedDescription()));
}

TEST_F(BrowserInstallerCoordinatorTest, WithoutTheDirectRoadInstallFailsAndTouchesNothing) {
  struct Case {
    const char* name;
    bool forceNonAdmin;
    bool admin;
    int adminTestsRun;
  } cases[] = {
      {"forced, administrator", true, true, 0},
      {"not an administrator", false, false, 1},
  };
  Url source = offer("2.0", 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    adminTests = 0;
    bool progressed = false;
    BrowserInstallerCoordinator coordinator(c.forceNonAdmin, false, admin(c.admin));

    auto result = coordinator.install(source, [&](double) { progressed = true; });

    ASSERT_FALSE(result);
    const auto* error = result.error().as<PlatformError>();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->domain(), kCoordinatorErrorDomain);
    EXPECT_EQ(error->localizedDescription(),
              "The privileged installation road is not available yet");
    EXPECT_EQ(adminTests, c.adminTestsRun);
    EXPECT_FALSE(progressed);
    EXPECT_FALSE(fs::exists(scratch / "root")) << "nothing is created under the system root";
  }
}

}  // namespace
}  // namespace lumora
