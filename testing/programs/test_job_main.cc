// A job for the tests of blessing and on-demand start: carries its lists like the helper tool
// does (label "org.lumora.test.job"), notes each start as a line in "<system root>/starts",
// answers its first connection with one line saying who it runs as and where its system root
// is, and exits; where "<system root>/exit-at-once" exists it exits without taking the
// connection.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/log/logger.h"
#include "platform/xpc/xpc_listener.h"

namespace {

[[gnu::used, gnu::section("__info_plist")]] const char kInfoPlist[] =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>CFBundleIdentifier</key><string>org.lumora.test.job</string>
</dict></plist>
)";

[[gnu::used, gnu::section("__launchd_plist")]] const char kLaunchdPlist[] =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>Label</key><string>org.lumora.test.job</string>
<key>MachServices</key><dict><key>org.lumora.test.job</key><true/></dict>
</dict></plist>
)";

}  // namespace

int main(int argc, char** argv) {
  lumora::setStandardErrorLogging(
      lumora::standardErrorLoggingWanted(std::getenv(lumora::kStandardErrorLogVariable)));
  auto listener = lumora::XpcListener::fromSocketActivation();
  if (!listener) return 3;
  // As the helper does: the system root is the job's argument "--system-root <root>".
  const char* root = argc == 3 && std::string(argv[1]) == "--system-root" ? argv[2] : nullptr;
  std::string folder = root ? root : "/";
  std::ofstream(folder + "/starts", std::ios::app) << ::getpid() << "\n";
  if (::access((folder + "/exit-at-once").c_str(), F_OK) == 0) return 6;
  int fd = ::accept(3, nullptr, nullptr);
  if (fd < 0) return 4;
  const char* client = std::getenv("LUMORA_HELPER_CLIENT_UID");
  std::string line = "pid " + std::to_string(::getpid()) + " euid " + std::to_string(::geteuid()) +
                     " root " + (root ? root : "-") + " client " + (client ? client : "-") + "\n";
  ssize_t written = ::write(fd, line.data(), line.size());
  ::close(fd);
  return written == static_cast<ssize_t>(line.size()) ? 0 : 5;
}
