// A client of the helper for tests that drive it as a user would, or as an attacker would,
// without the installer around it:
//
//   lumora_test_helper_client install SOCKET SOURCE   one installation request; prints each
//       message that comes back ("progress F", "new URL", "reinstall URL", "error DOMAIN CODE
//       DESCRIPTION") and "ended" when the connection ends; exit status 0 after an outcome
//   lumora_test_helper_client flood SOCKET N SECONDS  opens N connections and holds them
//
// It links the engine's protocol only: what it sends is what any process of the user could.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/browser_installer_xpc.h"
#include "platform/log/logger.h"

namespace {

using namespace lumora;

class PrintingClient final : public BrowserInstallerClient {
 public:
  void installationProgressCompletion(double completion) override {
    std::printf("progress %.3f\n", completion);
  }
  void installationDidFinishWithNewInstallTo(const Url& url) override {
    outcome("new " + url.absoluteString());
  }
  void installationDidFinishWithReInstallTo(const Url& url) override {
    outcome("reinstall " + url.absoluteString());
  }
  void installationDidErrorith(const Error& error) override {
    auto portable = error.portable();
    outcome("error " + portable.domain + " " + std::to_string(portable.code) + " " +
            error.localizedDescription());
  }
  void ended() { finish(false); }
  // Waits for the outcome or the end of the connection; true for an outcome.
  bool wait(std::chrono::seconds timeout) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, timeout, [&] { return done_; });
    return outcome_;
  }

 private:
  void outcome(const std::string& line) {
    std::printf("%s\n", line.c_str());
    finish(true);
  }
  void finish(bool outcome) {
    std::fflush(stdout);
    std::lock_guard lock(mutex_);
    if (done_) return;
    done_ = true;
    outcome_ = outcome;
    changed_.notify_all();
  }
  std::mutex mutex_;
  std::condition_variable changed_;
  bool done_ = false;
  bool outcome_ = false;
};

int install(const char* socket, const char* source) {
  auto connection = XpcConnection::toService(socket);
  PrintingClient client;
  connection->setMessageHandler(
      [&](const XpcMessage& message) { deliverToBrowserInstallerClient(message, client); });
  connection->setInterruptionHandler([&] { client.ended(); });
  connection->setInvalidationHandler([&] { client.ended(); });
  connection->resume();
  BrowserInstallerRemoteProxy(*connection)
      .installOrUpdateFromAppFileURL(Url::fileURL(source, true), false);
  bool outcome = client.wait(std::chrono::seconds(120));
  if (!outcome) std::printf("ended\n");
  connection->invalidate();
  return outcome ? 0 : 1;
}

int flood(const char* socket, int count, int seconds) {
  std::vector<int> held;
  for (int i = 0; i < count; ++i) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket, sizeof(address.sun_path) - 1);
    if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
      if (fd >= 0) ::close(fd);
      break;
    }
    held.push_back(fd);
  }
  std::printf("connected %zu\n", held.size());
  std::fflush(stdout);
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  for (int fd : held) ::close(fd);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  lumora::setStandardErrorLogging(
      lumora::standardErrorLoggingWanted(std::getenv(lumora::kStandardErrorLogVariable)));
  std::string verb = argc > 1 ? argv[1] : "";
  if (verb == "install" && argc == 4) return install(argv[2], argv[3]);
  if (verb == "flood" && argc == 5) return flood(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
  std::fprintf(stderr, "usage: %s install SOCKET SOURCE | flood SOCKET N SECONDS\n", argv[0]);
  return 2;
}
