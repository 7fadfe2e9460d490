#pragma once

#include <memory>

#include "app/system/application_shell.h"
#include "app/flow/processor_type.h"
#include "app/network/analytics_sender.h"
#include "app/network/attribution_request.h"
#include "app/network/latest_metadata_source.h"
#include "app/network/package_downloader.h"
#include "app/package/package_unarchiver.h"
#include "app/package/process_runner.h"
#include "app/privileged/browser_installation.h"
#include "app/system/running_browser_detection.h"
#include "app/system/system_integration.h"

namespace lumora {

// Everything the web installer manager calls, owned by it for the whole run. The application
// (or the console front end) builds the real services; tests hand in doubles.
struct InstallerServices {
  std::shared_ptr<AttributionRequest> tessera;  // may be null: the step is then skipped
  std::shared_ptr<ProcessorDetection> processorDetection;
  std::shared_ptr<LatestMetadataSource> latestMetadata;
  std::shared_ptr<PackageDownloader> downloader;
  std::shared_ptr<PackageUnarchiver> unarchiver;
  std::shared_ptr<RunningBrowserDetection> browserRunningDetector;
  std::shared_ptr<BrowserInstallation> installer;
  std::shared_ptr<LoginItemSetting> loginItems;
  std::shared_ptr<DockSetting> dock;
  std::shared_ptr<DefaultBrowserSetting> defaultBrowser;
  std::shared_ptr<AnalyticsSender> analytics;
  std::shared_ptr<ProcessRunner> processRunner;
  std::shared_ptr<ApplicationShell> shell;
};

}  // namespace lumora
