#pragma once

#include <filesystem>

#include <memory>
#include "platform/environment/locations.h"

#include "app/flow/processor_type.h"
#include "app/network/attribution_fetcher.h"
#include "app/network/latest_metadata_fetcher.h"
#include "app/network/package_downloader.h"
#include "app/network/release_trust.h"
#include "app/package/package_unarchiver.h"
#include "app/privileged/app_installer.h"
#include "app/shared/analytics_sender.h"
#include "app/shared/application_shell.h"
#include "app/shared/process_runner.h"
#include "app/system/running_browser_checker.h"
#include "app/system/system_integration.h"

namespace lumora {

// Everything the web installer manager calls, owned by it for the whole run. The application
// (or the console front end) builds the real services; tests hand in doubles.
struct InstallerServices {
  std::shared_ptr<AttributionFetcher> tessera;  // may be null: the step is then skipped
  std::shared_ptr<ProcessorDetector> processorDetection;
  std::shared_ptr<LatestMetadataFetcher> latestMetadata;
  // Whether the answer is the vendor's, before anything is downloaded.
  std::shared_ptr<ReleaseTrust> releaseTrust;
  std::shared_ptr<PackageDownloader> downloader;
  std::shared_ptr<PackageUnarchiver> unarchiver;
  std::shared_ptr<RunningBrowserChecker> browserRunningDetector;
  std::shared_ptr<AppInstaller> installer;
  std::shared_ptr<LoginItemSetter> loginItems;
  std::shared_ptr<DockSetter> dock;
  std::shared_ptr<DefaultBrowserSetter> defaultBrowser;
  std::shared_ptr<AnalyticsSender> analytics;
  std::shared_ptr<ProcessRunner> processRunner;
  std::shared_ptr<ApplicationShell> shell;
  // The user's browser data folder, where a QA marker file makes the install press crash.
  std::filesystem::path browserDataFolder;
  // The run's folders as the composition root resolved them: the browser is opened at the end
  // where it was installed, under the run's system root.
  Locations locations;
  // Where the browser is installed (under the run's system root), and whether an installed copy
  // of the same version is replaced anyway (INSTALLER_SKIP_VERSION_CHECK): when nothing will
  // change, a running browser is not asked to quit. Empty: always asked.
  std::filesystem::path installedApplication;
  bool skipExistingVersionCheck = false;
};

}  // namespace lumora
