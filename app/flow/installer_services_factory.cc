/*
 * Builds the production InstallerServices from the run's flags and server hosts, handing the shell
 * and analytics sender to the services that need them. One system process runner is made and
 * shared. Members not named in the initializer keep their defaults. releaseTrust is a null
 * pointer, the two paths are empty and Locations is default-constructed. skipExistingVersionCheck
 * stays false here whatever the flag says, because the flag goes only to the installer
 * coordinator.
 */
#include "app/flow/installer_services_factory.h"

#include "app/flow/system_processor_detection.h"
#include "app/network/browser_downloader.h"
#include "app/network/browser_latest_metadata.h"
#include "app/network/tessera.h"
#include "app/package/browser_unarchiver.h"
#include "app/package/system_process_runner.h"
#include "app/privileged/browser_installer_coordinator.h"
#include "app/system/browser_running_detector.h"

namespace lumora {

InstallerServices makeInstallerServices(const RuntimeFlags& flags, const ServerConfig& servers,
                                        std::shared_ptr<ApplicationShell> shell,
                                        std::shared_ptr<AnalyticsSender> analytics) {
  // The same runner serves the running-browser detector and processRunner, so both run their
  // commands through one object.
  auto runner = std::make_shared<SystemProcessRunner>();
  // Braced initializers are evaluated in order. The Tessera configuration and the coordinator's
  // settings therefore read analytics, and the detector reads shell, before the moves into the
  // analytics and shell members at the end empty those variables.
  return InstallerServices{
      .tessera = Tessera::create(Tessera::defaultConfiguration(analytics, servers)),
      .processorDetection = std::make_shared<SystemProcessorDetection>(),
      .latestMetadata = std::make_shared<BrowserLatestMetadata>(servers.updateServer),
      .downloader = std::make_shared<BrowserDownloader>(flags.skipOnDiskCache),
      .unarchiver = std::make_shared<BrowserUnarchiver>(),
      .browserRunningDetector = BrowserRunningDetector::create(shell, runner),
      .installer = std::make_shared<BrowserInstallerCoordinator>(
          flags.forceNonAdmin, flags.skipExistingVersionCheck,
          PrivilegedRoadSettings::standard(analytics)),
      // The Dock, default-browser and login-item services are not part of this build yet; a
      // front end offers those options only where they exist.
      .loginItems = nullptr,
      .dock = nullptr,
      .defaultBrowser = nullptr,
      .analytics = std::move(analytics),
      .processRunner = runner,
      .shell = std::move(shell),
  };
}

}  // namespace lumora
