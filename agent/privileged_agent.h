#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "agent/job_lock.h"
#include "platform/service_management/launchd_job.h"
#include "platform/service_management/service_locations.h"

namespace lumora {

// What the agent does for its one client, a request line at a time:
//
//   bless <TAB> label    install the helper tool of that label and load its job
//   remove <TAB> label   unload the job this agent blessed and delete the helper tool
//
// A label is one job on the machine: while an agent has it loaded (for one user), another
// agent's bless of it fails as busy and leaves everything of the first alone (job_lock.h).
//
// Each answer is one line: "ok", or "error <TAB> domain <TAB> code <TAB> description". The
// client names nothing but the label: the helper is the file of that name in the agent's own
// folder, and it must be one the agent trusts (trusted_helper.h); everything the agent writes
// lies in folders only root can change.
class PrivilegedAgent {
 public:
  using TrustedDigests = std::function<std::vector<std::string>(const std::string& label)>;
  // Told of each job as it is blessed ('+') or removed ('-').
  using Changes = std::function<void(char change, const std::string& label)>;
  // Runs a block on a thread outside the agent's confinement and waits for it
  // (agent_confinement.h): jobs are loaded there, so that the programs they start are not confined
  // with the agent. Nothing: on the calling thread.
  using RunUnconfined = std::function<void(const std::function<void()>& block)>;

  PrivilegedAgent(ServiceLocations locations, uid_t client, std::filesystem::path helperFolder,
                  TrustedDigests trusted, Changes changes = {}, RunUnconfined unconfined = {});

  // Never throws: whatever goes wrong inside is answered as an error, and what a failed blessing
  // had installed is removed.
  std::string handle(const std::string& line);
  // The answer to a request line too long to be one (it was not kept).
  std::string refuseTooLong() const;
  // Unloads and removes every job still loaded (the client has gone).
  void removeEverything();

 private:
  std::string bless(const std::string& label);
  std::string remove(const std::string& label);
  void undoBlessing(const std::string& label);
  // After each end of a job's program: what an installation it did not finish left in the
  // Applications folder goes (a killed helper must leave nothing of root's behind).
  void programEnded() const;

  const ServiceLocations locations_;
  const uid_t client_;
  const std::filesystem::path helperFolder_;
  const TrustedDigests trusted_;
  const Changes changes_;
  const RunUnconfined unconfined_;
  std::map<std::string, JobLock> locks_;  // the labels this agent holds
  std::map<std::string, std::unique_ptr<LaunchdJob>> jobs_;
};

}  // namespace lumora
