/*
 * Turns an InstallerConfiguration into the live services of a run. makeAnalytics builds the
 * analytics sender, and makeInstallerServices builds the services the manager works with. Those
 * services share one process runner, one working-folder function, one metadata session and one
 * signed-manifest trust. The analytics sender and the shell passed in are handed on to the
 * services that report events or show alerts, and finally stored in the result.
 */
#include "app/installer/installer_services_factory.h"

#include "app/flow/system_processor_detector.h"
#include "app/network/browser_downloader.h"
#include "app/network/browser_latest_metadata.h"
#include "app/network/signed_manifest_trust.h"
#include "app/network/tessera.h"
#include "app/package/browser_unarchiver.h"
#include "app/package/file_utilities.h"
#include "app/privileged/browser_installer_coordinator.h"
#include "app/privileged/is_user_admin.h"
#include "app/shared/file_locations.h"
#include "app/shared/system_process_runner.h"
#include "app/system/browser_running_detector.h"
#include "app/system/dock_manager.h"
#include "app/system/open_at_startup_manager.h"
#include "app/system/set_as_default_manager.h"
#include "engine/product_constants.h"
#include "platform/default_applications/gio_default_applications.h"
#include "platform/running_applications/running_applications.h"
#include "platform/system_version/system_version.h"
#include "platform/url_session/url_session.h"

namespace lumora {
namespace {

Url parsedEndpoint(const std::string& text) {
  auto url = Url::parse(text);
  // The hosts are configuration that the front end has checked; a URL that does not parse is a
  // fault of the build.
  if (!url) std::abort();
  return *url;
}

// A session on the network settings the run was configured with.
std::shared_ptr<UrlSession> sessionOf(const InstallerConfiguration& configuration) {
  // Each call makes a fresh session, so the analytics sender and the installer services each get
  // their own.
  return makeUrlSession({.network = configuration.network});
}

}  // namespace

std::shared_ptr<Analytics> makeAnalytics(const InstallerConfiguration& configuration) {
  return std::make_shared<Analytics>(Analytics::Configuration{
      .endpoint = parsedEndpoint(configuration.servers.analyticsEndpoint()),
      .installerVersion = configuration.installerVersion,
      .osVersion = operatingSystemVersion(),
      .identifierFile = file_locations::browserDataFolder(configuration.locations) / "app_instance",
      .session = sessionOf(configuration),
  });
}

InstallerServices makeInstallerServices(const InstallerConfiguration& configuration,
                                        std::shared_ptr<ApplicationShell> shell,
                                        std::shared_ptr<AnalyticsSender> analytics) {
  const auto& flags = configuration.flags;
  const auto& servers = configuration.servers;
  const auto& locations = configuration.locations;
  // One runner for everything that starts a process (unzip, 7za, opening the browser).
  auto runner = std::make_shared<SystemProcessRunner>(
      locations, std::make_shared<SystemWorkspace>(locations.systemRoot));
  // Captures the temporary folder by value. The downloader and the unarchiver call this function
  // to get the working directory, rather than being handed a path fixed here.
  auto workingDirectory = [temporary = locations.temporaryFolder] {
    return installerWorkingDirectory(temporary);
  };
  auto session = sessionOf(configuration);
  // A single trust object, shared by the metadata fetch and the services, so every manifest check
  // uses the same keys and the same rule on unsigned answers.
  auto releaseTrust =
      std::make_shared<SignedManifestTrust>(configuration.vendorKeys, configuration.allowUnsigned);
  auto tessera = Tessera::create(Tessera::Configuration{
      .defaultURL = servers.tesseraMatchURL(),
      .dataFolder = file_locations::browserDataFolder(locations),
      .analytics = analytics,
      .session = session,
  });
  auto defaultBrowser = SetAsDefaultManager::create(
      std::make_shared<GioDefaultApplications>(locations), analytics, currentSystemVersion());
  // Unlike `session`, a download session is made for a given temporary folder: it starts from the
  // default configuration and uses a copy of the run's network settings with only the temporary
  // directory replaced.
  auto downloadSessions =
      [network = configuration.network](const std::filesystem::path& temporaryFolder) {
        auto sessionConfiguration = UrlSessionConfiguration::defaultConfiguration();
        sessionConfiguration.network = network;
        sessionConfiguration.network.temporaryDirectory = temporaryFolder;
        return makeUrlSession(sessionConfiguration);
      };
  // Braced initializers are evaluated in order, so the fields that use `shell` and `analytics`
  // (the running-browser detector and the privileged road settings) come before the fields that
  // move them. Moving either moved field above those would pass them an empty pointer. The
  // installed application's path is resolved twice, once for the detector and once for the
  // services, and skipExistingVersionCheck goes both to the coordinator and to the services.
  return InstallerServices{
      .tessera = std::move(tessera),
      .processorDetection = std::make_shared<SystemProcessorDetector>(MachineQueries{}),
      .latestMetadata =
          std::make_shared<BrowserLatestMetadata>(servers.updateServer, session, releaseTrust),
      .releaseTrust = releaseTrust,
      .downloader = std::make_shared<BrowserDownloader>(flags.skipOnDiskCache, workingDirectory,
                                                        downloadSessions),
      .unarchiver = std::make_shared<BrowserUnarchiver>(
          workingDirectory, runner,
          BrowserUnarchiver::SealTrust{configuration.vendorKeys, configuration.allowUnsealed}),
      .browserRunningDetector = BrowserRunningDetector::create(
          shell, runner, locations.resolve(constants::kInstalledApplicationPath),
          BrowserRunningDetector::runningBrowsers, terminateProcess),
      .installer = std::make_shared<BrowserInstallerCoordinator>(
          flags.forceNonAdmin, flags.skipExistingVersionCheck, isUserAdmin,
          PrivilegedRoadSettings::from(locations, analytics, Localizer(configuration.language))),
      .loginItems = std::make_shared<OpenAtStartupManager>(runner),
      .dock = std::make_shared<DockManager>(locations),
      .defaultBrowser = std::move(defaultBrowser),
      .analytics = std::move(analytics),
      .processRunner = runner,
      .shell = std::move(shell),
      .browserDataFolder = file_locations::browserDataFolder(locations),
      .locations = locations,
      .installedApplication = locations.resolve(constants::kInstalledApplicationPath),
      .skipExistingVersionCheck = flags.skipExistingVersionCheck,
  };
}

}  // namespace lumora
