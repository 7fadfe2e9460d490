/*
 * Wires one run: logs the test-key warning when the build trusts that key, and sets the user agent
 * from the installer's version. It then builds the analytics sender, the manager on the real
 * services, and the lifecycle on both, in that order, because each needs what was built before it.
 */
#include "app/installer/installer_run.h"

#include "app/installer/installer_services_factory.h"
#include "platform/log/logger.h"
#include "platform/url_session/url_session.h"

namespace lumora {

InstallerRun makeInstallerRun(const InstallerConfiguration& configuration,
                              std::shared_ptr<ApplicationShell> shell,
                              ApplicationLifecycle::FrontEnd frontEnd) {
  if (configuration.trustsTestVendorKey) {
    Logger("Main").error("{}", kTestVendorKeyWarning);
  }
  setApplicationUserAgent("Lumora Installer/" + configuration.installerVersion);
  auto analytics = makeAnalytics(configuration);
  auto manager = WebInstallerManager::create(
      makeInstallerServices(configuration, std::move(shell), analytics), configuration.servers);
  auto lifecycle = ApplicationLifecycle::create(manager, analytics, std::move(frontEnd));
  return InstallerRun{
      .analytics = std::move(analytics),
      .manager = std::move(manager),
      .lifecycle = std::move(lifecycle),
  };
}

}  // namespace lumora
