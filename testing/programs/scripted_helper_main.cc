// A stand-in for the helper tool in the coordinator's tests: blessed and started like the real one
// (it carries the same embedded lists), it answers the installation request as the file
// "scripted-helper" under its system root says:
//
//   error DOMAIN CODE   reports that error, then waits for the installer's goodbye
//   goodbye             ends the connection with a goodbye of its own
//   close               exits without a word
//   install-then-close  installs the bundle as the helper does, then exits without a word (a
//                       helper lost after its swap)
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/browser_installer_impl.h"
#include "engine/browser_installer_xpc.h"
#include "engine/product_constants.h"
#include "platform/environment/locations.h"
#include "platform/log/logger.h"
#include "platform/xpc/xpc_listener.h"

namespace {

// Hears nothing: the installation's outcome never leaves this process.
class SilentClient final : public lumora::BrowserInstallerClient {
 public:
  void installationProgressCompletion(double) override {}
  void installationDidFinishWithNewInstallTo(const lumora::Url&) override {}
  void installationDidFinishWithReInstallTo(const lumora::Url&) override {}
  void installationDidErrorith(const lumora::Error&) override {}
};

}  // namespace

int main(int argc, char** argv) {
  lumora::setStandardErrorLogging(
      lumora::standardErrorLoggingWanted(std::getenv(lumora::kStandardErrorLogVariable)));
  using namespace lumora;
  auto listener = XpcListener::fromSocketActivation();
  if (!listener) return 3;
  // As the helper does: the system root is the job's argument "--system-root <root>".
  if (argc != 3 || std::string(argv[1]) != "--system-root") return 2;
  Locations locations;
  locations.systemRoot = argv[2];
  std::ifstream file(locations.systemRoot / "scripted-helper");
  std::string action, domain;
  int64_t code = 0;
  std::string description;
  file >> action >> domain >> code;
  std::getline(file >> std::ws, description);
  (*listener)->setDelegate([&](XpcConnection& connection, const PeerCredentials&) {
    connection.setMessageHandler([&](const XpcMessage& message) {
      if (action == "error") {
        connection.send(
            XpcMessage{browser_installer_selectors::kError, {XpcError{domain, code, description}}});
      } else if (action == "goodbye") {
        connection.invalidate();
      } else if (action == "install-then-close") {
        BrowserInstallerImpl engine(locations.resolve(constants::kInstalledApplicationPath));
        engine.setClient(std::make_shared<SilentClient>());
        deliverToBrowserInstaller(message, engine);
        ::_exit(1);
      } else {
        ::_exit(1);
      }
    });
    connection.setInvalidationHandler([] { ::_exit(2); });
    connection.setInterruptionHandler([] { ::_exit(1); });
    connection.resume();
    return true;
  });
  (*listener)->run();
  return 0;
}
