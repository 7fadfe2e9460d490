#pragma once

#include <memory>

#include "app/flow/installer_services.h"
#include "app/installer/installer_configuration.h"
#include "app/network/analytics.h"

namespace lumora {

// The one place where the real services are built. Every service gets its resolved values here
// (endpoint URLs, folders, flags, the shared process runner); none builds a real dependency of
// its own. A new service is built in makeInstallerServices and handed to the manager through a
// field of InstallerServices.

// The analytics sender of the run, reporting to the configured analytics server.
std::shared_ptr<Analytics> makeAnalytics(const InstallerConfiguration& configuration);

// The real services of one installer run, built once at start-up. `shell` is the window system
// of the front end; `analytics` the sender every service reports through.
InstallerServices makeInstallerServices(const InstallerConfiguration& configuration,
                                        std::shared_ptr<ApplicationShell> shell,
                                        std::shared_ptr<AnalyticsSender> analytics);

}  // namespace lumora
