#include "app/installer/server_options.h"

namespace lumora {

bool isServerOption(std::string_view option) {
  return option == "--servers" || option == "--update-server" || option == "--analytics-server" ||
         option == "--tessera-server";
}

void applyServerOption(std::string_view option, const std::string& url, ServerConfig& servers) {
  bool all = option == "--servers";
  if (all || option == "--update-server") servers.updateServer = url;
  if (all || option == "--analytics-server") servers.analyticsServer = url;
  if (all || option == "--tessera-server") servers.tesseraServer = url;
}

}  // namespace lumora
