// The whole job with the real services: the vendor server simulator on loopback, a real
// package, real unzip and 7za, the real engine; only the window system is a double.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <functional>
#include <thread>

#include "app/flow/flow_doubles.h"
#include "app/flow/web_installer_manager.h"
#include "app/installer/installer_services_factory.h"
#include "app/network/analytics.h"
#include "app/shared/shared_doubles.h"
#include "engine/bundle_validation.h"
#include "platform/environment/locations.h"
#include "platform/log/log_capture.h"
#include "platform/running_applications/running_applications.h"
#include "testing/agent_folder.h"
#include "testing/main_queue_test_base.h"
#include "testing/scratch_dir.h"
#include "testing/vendor_simulator_fixture.h"
#include "tools/package_builder/package_builder.h"
#include "tools/vendor_simulator/vendor_simulator.h"

namespace lumora {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

class InstallationPipelineTest : public testing::MainQueueTestBase {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(scratch / "tmp");
    std::filesystem::create_directories(scratch / "packages");

    package_builder::PackageOptions options;
    options.version = "2.0.0";
    options.fillerBytes = 2 * 1024 * 1024;
    ASSERT_TRUE(package_builder::buildPackage(scratch / "packages/package.zip", options));
    std::ofstream(scratch / "packages/LumoraBrowser.dmg") << "disk image";
    server =
        testing::startSimulator({.packagesDirectory = scratch / "packages", .version = "2.0.0"});
    ASSERT_TRUE(server);
    servers.updateServer = servers.analyticsServer = servers.tesseraServer = server->baseUrl();
  }

  void TearDown() override {
    // The installer opens the browser at the end: stop what it started.
    for (const auto& process : browsersOpened()) terminateProcess(process.pid);
    EXPECT_TRUE(server->unexpectedRequests().empty());
  }

  // The browsers the installer opened from this test's Applications folder.
  std::vector<RunningProcess> browsersOpened() const {
    auto running = runningApplications("org.lumora.browser");
    std::erase_if(running, [&](const RunningProcess& process) {
      return !process.bundlePath.string().starts_with(scratch.path().string());
    });
    return running;
  }

  // The installer opens the browser as it quits; the process takes a moment to show.
  bool waitForTheOpenedBrowser() const {
    for (int i = 0; i < 200 && browsersOpened().empty(); ++i) std::this_thread::sleep_for(50ms);
    return !browsersOpened().empty();
  }

  // One installer run, from start-up to the quit request; gives the states it set. Alerts are
  // answered with `alertResponse` (by default: quit a running browser and go on).
  // `afterStart` runs once the manager has started its work in the background.
  std::vector<std::string> runInstaller(int alertResponse = kAlertSecondButtonReturn,
                                        std::function<void(WebInstallerManager&)> afterStart = {},
                                        RuntimeFlags flags = {}) {
    LogCapture logs;
    auto locations = Locations::inside(scratch.path());
    // The privileged tools as an installation lays them out, serving this scratch root.
    locations.privilegedToolsFolder = scratch / "tools";
    const fs::path built = LUMORA_PRIVILEGED_TOOLS_DIR;
    testing::placeAgent(built / "lumora-privileged-agent", locations.privilegedToolsFolder,
                        locations.systemRoot);
    fs::copy_file(built / "org.lumora.webinstaller.helper",
                  locations.privilegedToolsFolder / "org.lumora.webinstaller.helper",
                  fs::copy_options::overwrite_existing);
    auto configuration = InstallerConfiguration::fromBuildAndEnvironment();
    configuration.servers = servers;
    configuration.flags = flags;
    configuration.installerVersion = "1.0.0";
    configuration.locations = locations;
    auto analytics = makeAnalytics(configuration);
    shell = std::make_shared<testing::FakeApplicationShell>();
    shell->alertResponse = alertResponse;
    auto manager = WebInstallerManager::create(
        makeInstallerServices(configuration, shell, analytics), servers);
    manager->startDownloadInBackground();
    if (afterStart) afterStart(*manager);
    manager->userTappedInstall({});
    EXPECT_TRUE(runUntil([&] { return shell->terminateCount > 0; }, 60s));
    finalState = manager->state();
    lastLogs = logs.records();

    std::vector<std::string> states;
    for (const auto& message : logs.messages("WebInstallerManager")) {
      if (message.starts_with("Setting state ")) states.push_back(message.substr(14));
    }
    return states;
  }

  bool logged(const std::string& category, const std::string& message) const {
    return std::any_of(lastLogs.begin(), lastLogs.end(), [&](const LogRecord& r) {
      return r.category == category && r.message == message;
    });
  }

  testing::ScratchDir scratch;
  std::unique_ptr<simulator::VendorSimulator> server;
  ServerConfig servers;
  std::shared_ptr<testing::FakeApplicationShell> shell;
  WebInstallerState finalState = WebInstallerState::notStarted();
  std::vector<LogRecord> lastLogs;
};

// The phases in the order they were entered, each once.
std::vector<std::string> phases(const std::vector<std::string>& states) {
  std::vector<std::string> result;
  for (const auto& state : states) {
    std::string phase = state.substr(0, state.find('('));
    if (result.empty() || result.back() != phase) result.push_back(phase);
  }
  return result;
}

TEST_F(InstallationPipelineTest, FirstRunInstallsAndSecondRunReusesTheDownload) {
  auto first = runInstaller();
  // 7za names the file it extracts only while a large one is being written, so a small
  // package's extraction may report no progress and leave out its phase.
  auto entered = phases(first);
  std::erase(entered, "unarchivingBrowserVia7Z");
  EXPECT_EQ(entered,
            (std::vector<std::string>{"downloading", "waitingForTessera", "unzippingMainZip",
                                      "readyToInstall", "installing", "finished"}));
  auto all = phases(first);
  auto extracting = std::find(all.begin(), all.end(), "unarchivingBrowserVia7Z");
  if (extracting != all.end()) {
    EXPECT_EQ(*(extracting - 1), "unzippingMainZip");
  }
  EXPECT_EQ(finalState, WebInstallerState::finished(false));
  EXPECT_TRUE(shell->alerts.empty());
  auto installed = scratch / "root/Applications/Lumora Browser.app";
  auto version = validatedBrowserVersion(Url::fileURL(installed, true));
  ASSERT_TRUE(version) << version.error().localizedDescription();
  EXPECT_EQ(*version, "2.0.0");
  EXPECT_EQ(server->requestsTo("/packages/").size(), 1u);
  EXPECT_EQ(server->requestsTo("/match").size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(scratch / "home/Library/Application Support/LumoraBrowser/"
                                                "Lumora Browser Initial Preferences"));

  // The browser the first run opened is still running: the second run, offered the same
  // version, leaves it running (nothing will change) and does not fetch the package again.
  ASSERT_TRUE(waitForTheOpenedBrowser());
  auto second = runInstaller();
  EXPECT_EQ(server->requestsTo("/packages/").size(), 1u);
  EXPECT_TRUE(logged("BrowserDownloader", "MD5 matches, using it from now on"));
  // No transfer, so no download progress beyond the pipeline's own start.
  EXPECT_EQ(std::count_if(second.begin(), second.end(),
                          [](const std::string& s) { return s.starts_with("downloading("); }),
            1);
  EXPECT_TRUE(shell->alerts.empty()) << "the running browser was asked to quit for nothing";
  EXPECT_TRUE(logged("WebInstallerManager",
                     "Not asking to quit the browser: version 2.0.0 is installed already"));
  EXPECT_EQ(finalState, WebInstallerState::finished(true));
}

TEST_F(InstallationPipelineTest, ForcedOffTheDirectRoadTheHelperInstallsAsRoot) {
  auto states = runInstaller(kAlertSecondButtonReturn, {}, RuntimeFlags{.forceNonAdmin = true});

  EXPECT_EQ(finalState, WebInstallerState::finished(false));
  EXPECT_TRUE(shell->alerts.empty());
  auto installed = Url::fileURL(scratch / "root/Applications/Lumora Browser.app", true);
  auto version = validatedBrowserVersion(installed);
  ASSERT_TRUE(version) << version.error().localizedDescription();
  EXPECT_EQ(*version, "2.0.0");
  EXPECT_TRUE(logged("BrowserInstallerCoordinator", "User is not admin, requesting authorization"));
  EXPECT_TRUE(logged("BrowserInstallerCoordinator", "XPC connection invalidated by us 1"));
  // The helper was removed again, and its events went to the analytics server.
  EXPECT_FALSE(std::filesystem::exists(
      scratch / "root/Library/PrivilegedHelperTools/org.lumora.webinstaller.helper"));
  EXPECT_FALSE(
      std::filesystem::exists(scratch / "root/var/run/org.lumora.webinstaller.helper.sock"));
  // Of the working folder only the package stays: the helper copied, so the extracted bundle
  // was still there to remove.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch / "tmp")) {
    EXPECT_EQ(entry.path().filename().string().find("-output"), std::string::npos) << entry.path();
  }
  auto passwordWindowEvents = [&] {
    auto requests = server->requestsTo("/v2/core");
    return std::count_if(requests.begin(), requests.end(), [](const auto& request) {
      return request.body.find("\"adminPassWindow\"") != std::string::npos;
    });
  };
  EXPECT_TRUE(runUntil([&] { return passwordWindowEvents() == 2; }, 10s));
}

TEST_F(InstallationPipelineTest, APackageWithAnotherDigestEndsInTheAlert) {
  server->setFault(simulator::Endpoint::latest,
                   simulator::Fault::of(simulator::Fault::Kind::wrongDigest));
  // The alert offers the disk image only once its look-up has answered: the package waits for it.
  server->holdPackages();
  runInstaller(kAlertFirstButtonReturn, [&](WebInstallerManager& manager) {
    EXPECT_TRUE(runUntil([&] { return manager.fallbackDMGURL().has_value(); }, 10s));
    server->releasePackages();
  });
  ASSERT_EQ(shell->alerts.size(), 1u);
  EXPECT_EQ(shell->alerts[0].message.key, "Browser could not be installed");
  EXPECT_EQ(shell->alerts[0].buttons, (std::vector<LocalizedText>{{"Download DMG", {}}}));
  EXPECT_TRUE(logged("WebInstallerManager", "Got error DownloadError: MD5 does not match"));
  EXPECT_FALSE(std::filesystem::exists(scratch / "root/Applications/Lumora Browser.app"));
  // The analytics endpoint gets the error with its full code (sending does not wait for it).
  auto reported = [&] {
    for (const auto& request : server->requestsTo("/v2/core")) {
      if (request.body.find(R"("Value":"206")") != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(runUntil(reported, 10s));
}

}  // namespace
}  // namespace lumora
