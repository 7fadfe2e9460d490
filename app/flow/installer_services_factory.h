#pragma once

#include <memory>

#include "app/flow/installer_services.h"
#include "app/flow/runtime_config.h"
#include "app/flow/server_config.h"

namespace lumora {

// The real services of one installer run, built once at start-up: the flags go to the
// downloader (skipOnDiskCache) and the coordinator (forceNonAdmin, skipExistingVersionCheck),
// the hosts to the network clients. `shell` is the window system of the front end; `analytics`
// the sender every service reports through.
InstallerServices makeInstallerServices(const RuntimeFlags& flags, const ServerConfig& servers,
                                        std::shared_ptr<ApplicationShell> shell,
                                        std::shared_ptr<AnalyticsSender> analytics);

}  // namespace lumora
