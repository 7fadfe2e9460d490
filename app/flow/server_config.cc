#include "app/flow/server_config.h"

#include "build_config.h"

namespace lumora {

ServerConfig ServerConfig::fromBuild() {
  return ServerConfig{
      .updateServer = build_config::kUpdateServer,
      .analyticsServer = build_config::kAnalyticsServer,
      .tesseraServer = build_config::kTesseraServer,
      .legalHost = build_config::kLegalHost,
      .crashDsn = build_config::kCrashDsn,
  };
}

}  // namespace lumora
