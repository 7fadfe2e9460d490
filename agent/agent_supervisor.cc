#include "agent/agent_supervisor.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <string>

#include "agent/job_lock.h"
#include "platform/filesystem/read_line.h"
#include "platform/log/logger.h"
#include "platform/service_management/blessing.h"

namespace lumora {
namespace {

const Logger& log() {
  static const auto* logger = new Logger("PrivilegedAgent");
  return *logger;
}

// The labels blessed and not removed, from the agent's reports up to the end of its pipe.
std::set<std::string> blessedLabels(int reports) {
  std::set<std::string> labels;
  std::string pending;
  while (auto line = readLine(reports, pending)) {
    if (line->size() < 2) continue;
    if ((*line)[0] == '+') labels.insert(line->substr(1));
    if ((*line)[0] == '-') labels.erase(line->substr(1));
  }
  return labels;
}

void removeLeftovers(const ServiceLocations& locations, const std::set<std::string>& labels) {
  for (const auto& label : labels) {
    // Taken between the agent's death and now, the label is another agent's: its files are
    // that agent's now.
    auto lock = JobLock::take(locations, label);
    if (!lock) {
      log().error("The agent ended without removing {}, which another agent now has", label);
      continue;
    }
    log().error("The agent ended without removing {}: removing it", label);
    std::error_code ignored;
    std::filesystem::remove(locations.serviceSocket(label), ignored);
    if (auto removed = uninstallHelperTool(label, locations); !removed) {
      log().error("Cannot remove {}: {}", label, removed.error().localizedDescription());
    }
  }
}

}  // namespace

int superviseAgent(const ServiceLocations& locations,
                   const std::function<int(int reports)>& runAgent) {
  int pipe[2];
  if (::pipe2(pipe, O_CLOEXEC) != 0) return runAgent(-1);
  pid_t agent = ::fork();
  if (agent < 0) {
    ::close(pipe[0]);
    ::close(pipe[1]);
    return runAgent(-1);
  }
  if (agent == 0) {
    ::close(pipe[0]);
    ::_exit(runAgent(pipe[1]));
  }
  ::close(pipe[1]);
  // Standard input stays the agent's: the supervisor reads nothing of the client.
  auto labels = blessedLabels(pipe[0]);
  ::close(pipe[0]);
  int status = 0;
  while (::waitpid(agent, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  removeLeftovers(locations, labels);
  return 1;
}

}  // namespace lumora
