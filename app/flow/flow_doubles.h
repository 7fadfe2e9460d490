/*
 * Declares doubles for the manager's whole set of services: a processor detector that returns
 * whatever type a test sets, and a bundle holding one fresh fake or recorder per service. A test
 * adjusts the public members, then calls services() to get an InstallerServices that points at
 * them. The constructor links the fake installer to the running-browser checker, so that pair
 * answers consistently.
 */
#pragma once

#include <memory>

#include "app/flow/installer_services.h"
#include "app/network/network_doubles.h"
#include "app/package/package_doubles.h"
#include "app/privileged/privileged_doubles.h"
#include "app/shared/shared_doubles.h"
#include "app/system/system_doubles.h"

namespace lumora::testing {

class FakeProcessorDetector : public ProcessorDetector {
 public:
  ProcessorType detectCurrentProcessor() override { return type; }
  // Intel unless a test sets another type; detectCurrentProcessor returns it unchanged on every
  // call.
  ProcessorType type = ProcessorType::intel;
};

// A complete set of doubles, wired into InstallerServices.
struct FakeInstallerServices {
  FakeInstallerServices();
  // Hands out the pointers, not copies of the doubles, so a change to a double's state after this
  // call still reaches the services, as long as the member itself is not reassigned.
  InstallerServices services() const;

  std::shared_ptr<FakeAttributionFetcher> tessera = std::make_shared<FakeAttributionFetcher>();
  std::shared_ptr<FakeProcessorDetector> processor = std::make_shared<FakeProcessorDetector>();
  std::shared_ptr<FakeLatestMetadataFetcher> metadata =
      std::make_shared<FakeLatestMetadataFetcher>();
  std::shared_ptr<FakePackageDownloader> downloader = std::make_shared<FakePackageDownloader>();
  std::shared_ptr<FakePackageUnarchiver> unarchiver = std::make_shared<FakePackageUnarchiver>();
  std::shared_ptr<FakeRunningBrowserChecker> detector =
      std::make_shared<FakeRunningBrowserChecker>();
  std::shared_ptr<FakeAppInstaller> installer = std::make_shared<FakeAppInstaller>();
  std::shared_ptr<FakeLoginItemSetter> loginItems = std::make_shared<FakeLoginItemSetter>();
  std::shared_ptr<FakeDockSetter> dock = std::make_shared<FakeDockSetter>();
  std::shared_ptr<FakeDefaultBrowserSetter> defaultBrowser =
      std::make_shared<FakeDefaultBrowserSetter>();
  std::shared_ptr<RecordingAnalyticsSender> analytics =
      std::make_shared<RecordingAnalyticsSender>();
  std::shared_ptr<RecordingProcessRunner> runner = std::make_shared<RecordingProcessRunner>();
  std::shared_ptr<FakeApplicationShell> shell = std::make_shared<FakeApplicationShell>();
  // False makes services() hand in no attribution fetcher, so the run takes the path where that
  // step is skipped.
  bool withTessera = true;
};

}  // namespace lumora::testing
