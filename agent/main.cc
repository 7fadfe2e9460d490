// lumora-privileged-agent: the privileged end of an authorization. Started as root (directly, or
// through pkexec after an administrator's authentication), it says "ready" on standard output and
// then serves one request per line on standard input until the input ends (privileged_agent.h).
// When the input ends (the authorization was released, or its holder died) every job still
// loaded is unloaded and removed, and the agent exits; should the agent be killed instead, the
// process it runs under removes what it had blessed (agent_supervisor.h).
//
// Nothing its caller chooses decides where root writes: the system root comes from root's own
// file beside this program (system_root_file.h). The caller may only say which root it expects,
// and the agent refuses to start when the two differ.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <expected>
#include <iostream>
#include <optional>
#include <string>

#include <fmt/ranges.h>
#include <CLI/CLI.hpp>

#include "agent/agent_confinement.h"
#include "agent/agent_supervisor.h"
#include "agent/privileged_agent.h"
#include "agent/system_root_file.h"
#include "agent/trusted_helpers.h"
#include "platform/filesystem/read_line.h"
#include "platform/filesystem/write_all.h"
#include "platform/log/logger.h"
#include "platform/queue/serial_queue.h"

namespace lumora {
namespace {

// A request is a verb and a label: anything longer is not one, and is not kept.
constexpr size_t kMaximumRequestBytes = 4096;

const Logger& log() {
  static const auto* logger = new Logger("PrivilegedAgent");
  return *logger;
}

// What the caller may say: which system root it expects (only compared with root's own), and,
// started directly by root, for which user it blesses.
struct AgentOptions {
  std::optional<std::string> expectedSystemRoot;
  std::optional<uid_t> clientUid;
};

// The agent's command line, read as the front ends read theirs; an error is its message.
std::expected<AgentOptions, std::string> parseOptions(int argc, char** argv) {
  AgentOptions options;
  CLI::App app(
      "The privileged end of an authorization: blesses the installer's helper and "
      "plays launchd for it.",
      "lumora-privileged-agent");
  app.add_option("--expect-system-root", options.expectedSystemRoot,
                 "refuse to start unless root's own file names this system root");
  app.add_option("--client-uid", options.clientUid,
                 "the user the helper serves, when root starts the agent directly");
  // Anything else the caller says is ignored, as it always was (it never decides anything here).
  app.allow_extras();
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    std::exit(0);
  } catch (const CLI::ParseError& error) {
    return std::unexpected(std::string(error.what()));
  }
  if (!app.remaining().empty()) {
    log().info("Ignoring the caller's arguments {}", fmt::join(app.remaining(), " "));
  }
  return options;
}

// pkexec names the user who asked in PKEXEC_UID; started directly (by root), the caller says.
uid_t clientUser(const AgentOptions& options) {
  if (const char* asked = std::getenv("PKEXEC_UID")) return static_cast<uid_t>(std::stoul(asked));
  return options.clientUid.value_or(::getuid());
}

// The helpers this agent blesses, and the file naming its system root, lie beside it.
std::filesystem::path ownFolder() {
  std::error_code ec;
  auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self.parent_path();
}

// Said instead of "ready", then the agent ends: the client logs the line.
int refuseToStart(const std::string& why) {
  log().error("{}", why);
  std::cout << "error\t" << why << std::endl;
  return 1;
}

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
  lumora::setStandardErrorLogging(
      lumora::standardErrorLoggingWanted(std::getenv(lumora::kStandardErrorLogVariable)));
  using namespace lumora;
  setDefaultLogSubsystem("org.lumora.webinstaller");
  ::signal(SIGPIPE, SIG_IGN);  // a vanished client is seen as the end of the input
  // Root's folders and files get the modes this program names, not what the caller's umask
  // (which pkexec passes on) would leave of them.
  ::umask(022);
  auto options = parseOptions(argc, argv);
  if (!options) {
    log().error("{}", options.error());
    return 2;
  }
  if (::geteuid() != 0) {
    log().error("The privileged agent must run as root");
    return 1;
  }
  auto root = readSystemRootFile(ownFolder());
  if (!root) return refuseToStart(root.error().localizedDescription());
  if (const auto& expected = options->expectedSystemRoot;
      expected && normalizedSystemRoot(*expected) != *root) {
    return refuseToStart("This privileged agent installs under the system root " + root->string() +
                         ", not under " + *expected);
  }
  uid_t client;
  try {
    client = clientUser(*options);
  } catch (const std::exception&) {
    log().error("The client user is not a number");
    return 1;
  }
  ServiceLocations locations{*root};
  const std::filesystem::path programFolder = ownFolder();
  return superviseAgent(locations, [&](int reports) {
    // Started before the confinement, so that the helpers its jobs start are not confined with
    // the agent (their own confinement is narrower still).
    SerialQueue unconfined("UnconfinedJobs");
    if (auto confined = confineAgent(locations, programFolder); !confined) {
      return refuseToStart("Cannot confine the agent: " + confined.error().localizedDescription());
    }
    // The supervisor hears what each request blessed or removed.
    PrivilegedAgent agent(
        locations, client, programFolder, trustedHelperDigests,
        [reports](char change, const std::string& label) {
          if (reports >= 0) (void)writeAll(reports, change + label + "\n");
        },
        [&unconfined](const std::function<void()>& block) { unconfined.sync(block); });
    std::cout << "ready" << std::endl;
    std::string pending;
    while (auto line = readBoundedLine(STDIN_FILENO, pending, kMaximumRequestBytes)) {
      std::cout << (line->tooLong ? agent.refuseTooLong() : agent.handle(line->text)) << std::endl;
    }
    agent.removeEverything();
    return 0;
  });
}
