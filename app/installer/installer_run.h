#pragma once

#include <memory>

#include "app/flow/web_installer_manager.h"
#include "app/installer/application_lifecycle.h"
#include "app/installer/installer_configuration.h"
#include "app/network/analytics.h"
#include "app/shared/application_shell.h"

namespace lumora {

// One run of the installer, wired: the analytics sender, the manager with the real services,
// and the lifecycle that launches and quits it. A front end builds it once at start-up, sets
// itself as the manager's delegate, calls lifecycle->launch() once its window is up, and sends
// every request to quit to lifecycle->requestTermination().
struct InstallerRun {
  std::shared_ptr<Analytics> analytics;
  std::shared_ptr<WebInstallerManager> manager;
  std::shared_ptr<ApplicationLifecycle> lifecycle;
};

// `shell` is the front end's window system (alerts, web pages, terminate); `frontEnd` what the
// lifecycle asks of it.
InstallerRun makeInstallerRun(const InstallerConfiguration& configuration,
                              std::shared_ptr<ApplicationShell> shell,
                              ApplicationLifecycle::FrontEnd frontEnd);

}  // namespace lumora
