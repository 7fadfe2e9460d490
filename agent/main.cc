// lumora-privileged-agent: the privileged end of an authorization. Started as root (directly, or
// through pkexec after an administrator's authentication), it says "ready" on standard output and
// then serves one request per line on standard input until the input ends:
//
//   bless <TAB> label <TAB> helper path   install the helper tool and load its job
//   remove <TAB> label                    unload the job and delete the helper tool
//
// Each answer is one line: "ok", or "error <TAB> domain <TAB> code <TAB> description". When the
// input ends (the authorization was released, or its holder died) every job still loaded is
// unloaded and removed, and the agent exits.
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/environment/environment.h"
#include "platform/log/logger.h"
#include "platform/service_management/blessing.h"
#include "platform/service_management/job_definition.h"
#include "platform/service_management/launchd_job.h"
#include "platform/service_management/service_locations.h"

namespace lumora {
namespace {

const Logger& log() {
  static const Logger logger("PrivilegedAgent");
  return logger;
}

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> parts;
  std::stringstream stream(line);
  std::string part;
  while (std::getline(stream, part, '\t')) parts.push_back(part);
  return parts;
}

std::string errorLine(const Error& error) {
  auto portable = error.portable();
  std::string description = error.localizedDescription();
  for (char& c : description) {
    if (c == '\t' || c == '\n') c = ' ';
  }
  return "error\t" + portable.domain + "\t" + std::to_string(portable.code) + "\t" + description;
}

class Agent {
 public:
  Agent(ServiceLocations locations, uid_t client)
      : locations_(std::move(locations)), client_(client) {}

  std::string handle(const std::string& line) {
    auto parts = fields(line);
    if (parts.size() == 3 && parts[0] == "bless") return bless(parts[1], parts[2]);
    if (parts.size() == 2 && parts[0] == "remove") return remove(parts[1]);
    return errorLine(PlatformError(error_domain::kPosix, EINVAL, "Unknown request: " + line));
  }

  void removeEverything() {
    while (!jobs_.empty()) {
      std::string label = jobs_.begin()->first;  // a copy: erasing the job frees the key
      remove(label);
    }
  }

 private:
  std::string bless(const std::string& label, const std::string& source) {
    log().info("Blessing {} from {}", label, source);
    jobs_.erase(label);  // a job blessed again is reloaded
    if (auto installed = installHelperTool(source, label, locations_); !installed) {
      log().error("Cannot bless {}: {}", label, installed.error().localizedDescription());
      return errorLine(installed.error());
    }
    auto definition = readJobDefinition(locations_.jobDefinition(label));
    if (!definition) return errorLine(definition.error());
    auto job = LaunchdJob::load(*definition, locations_.serviceSocket(label), client_, client_);
    if (!job) {
      uninstallHelperTool(label, locations_);
      return errorLine(job.error());
    }
    jobs_[label] = std::move(*job);
    return "ok";
  }

  std::string remove(std::string label) {
    log().info("Removing {}", label);
    jobs_.erase(label);  // stops the program and deletes the socket
    if (auto removed = uninstallHelperTool(label, locations_); !removed) {
      return errorLine(removed.error());
    }
    return "ok";
  }

  const ServiceLocations locations_;
  const uid_t client_;
  std::map<std::string, std::unique_ptr<LaunchdJob>> jobs_;
};

// pkexec names the user who asked in PKEXEC_UID; started directly, the caller says.
uid_t clientUser(const std::map<std::string, std::string>& options) {
  if (const char* asked = std::getenv("PKEXEC_UID")) return static_cast<uid_t>(std::stoul(asked));
  if (auto it = options.find("--client-uid"); it != options.end()) {
    return static_cast<uid_t>(std::stoul(it->second));
  }
  return ::getuid();
}

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
  using namespace lumora;
  setDefaultLogSubsystem("org.lumora.webinstaller");
  ::signal(SIGPIPE, SIG_IGN);  // a vanished client is seen as the end of the input
  std::map<std::string, std::string> options;
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  if (::geteuid() != 0) {
    log().error("The privileged agent must run as root");
    return 1;
  }
  std::filesystem::path root = options.contains("--system-root") ? options["--system-root"] : "/";
  uid_t client;
  try {
    client = clientUser(options);
  } catch (const std::exception&) {
    log().error("The client user is not a number");
    return 1;
  }
  system_root::set(root);
  Agent agent(ServiceLocations{root}, client);
  std::cout << "ready" << std::endl;
  std::string line;
  while (std::getline(std::cin, line)) std::cout << agent.handle(line) << std::endl;
  agent.removeEverything();
  return 0;
}
