/*
 * Wires the test doubles together and hands them out as the InstallerServices the manager takes.
 */
#include "app/flow/flow_doubles.h"

namespace lumora::testing {

FakeInstallerServices::FakeInstallerServices() {
  // The fake installer reports a running browser exactly when the fake checker's running holds a
  // value. The lambda keeps a plain pointer, so the checker object must outlive the installer's
  // calls. Assigning a new object to detector later leaves the installer reading the old one.
  installer->browserRunning = [checker = detector.get()] { return checker->running.has_value(); };
}

InstallerServices FakeInstallerServices::services() const {
  // Each call copies the same shared pointers, so a test can set the doubles up before a run and
  // inspect them after it. withTessera false hands in a null fetcher, and releaseTrust is always
  // null.
  return InstallerServices{
      .tessera = withTessera ? tessera : nullptr,
      .processorDetection = processor,
      .latestMetadata = metadata,
      .releaseTrust = nullptr,
      .downloader = downloader,
      .unarchiver = unarchiver,
      .browserRunningDetector = detector,
      .installer = installer,
      .loginItems = loginItems,
      .dock = dock,
      .defaultBrowser = defaultBrowser,
      .analytics = analytics,
      .processRunner = runner,
      .shell = shell,
      .browserDataFolder = {},
      .locations = {},
      .installedApplication = {},
      .skipExistingVersionCheck = false,
  };
}

}  // namespace lumora::testing
