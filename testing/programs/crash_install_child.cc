// Runs one installation and exits: the process that the crash-safety test kills at chosen
// moments. Usage: engine_crash_install_child <system root> <bundle to install>
// Exit status 0 when the installation finished, 1 when it reported an error.

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/browser_installer_impl.h"
#include "engine/product_constants.h"
#include "platform/environment/locations.h"
#include "platform/log/logger.h"

namespace {

class OutcomeClient : public lumora::BrowserInstallerClient {
 public:
  void installationProgressCompletion(double) override {}
  void installationDidFinishWithNewInstallTo(const lumora::Url&) override { finished = true; }
  void installationDidFinishWithReInstallTo(const lumora::Url&) override { finished = true; }
  void installationDidErrorith(const lumora::Error& error) override {
    std::fprintf(stderr, "%s\n", error.localizedDescription().c_str());
  }
  std::atomic<bool> finished{false};
};

}  // namespace

int main(int argc, char** argv) {
  lumora::setStandardErrorLogging(
      lumora::standardErrorLoggingWanted(std::getenv(lumora::kStandardErrorLogVariable)));
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <system root> <bundle>\n", argv[0]);
    return 2;
  }
  lumora::Locations locations;
  locations.systemRoot = argv[1];
  auto client = std::make_shared<OutcomeClient>();
  lumora::BrowserInstallerImpl engine(
      locations.resolve(lumora::constants::kInstalledApplicationPath));
  engine.setClient(client);
  engine.installOrUpdateFromAppFileURL(lumora::Url::fileURL(argv[2], true), false);
  return client->finished ? 0 : 1;
}
