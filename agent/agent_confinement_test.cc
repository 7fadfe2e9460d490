#include "agent/agent_confinement.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <functional>
#include <string>

#include "platform/queue/serial_queue.h"
#include "testing/processes.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;

using testing::exitStatusInChild;
using testing::openErrno;

// The exit status of `sh -c script`, started from the calling thread.
int shell(const std::string& script) {
  pid_t child = ::fork();
  if (child == 0) {
    ::execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The agent's thread writes only into its own folders and reads only its program folder; the
// thread it started before it confined itself, and the programs started from there, are not
// confined with it (the helper must reach the client's bundle and the Applications folder).
TEST(AgentConfinementTest, TheAgentWritesOnlyItsOwnFoldersAndItsJobsStartUnconfined) {
  testing::ScratchDir scratch;
  const ServiceLocations locations{scratch / "root"};
  const fs::path program = scratch / "program";
  fs::create_directories(program);
  fs::create_directories(locations.systemRoot / "Applications");
  std::ofstream(program / "org.lumora.webinstaller.helper") << "helper";
  std::ofstream(scratch / "outside") << "outside";
  const fs::path applications = locations.systemRoot / "Applications/new";
  const struct {
    const char* name;
    fs::path path;
    int flags;
    int expected;
  } cases[] = {
      {"reading its program folder", program / "org.lumora.webinstaller.helper", O_RDONLY, 0},
      {"writing its program folder", program / "new", O_WRONLY | O_CREAT, EACCES},
      {"writing a helper tool", locations.helperTool("org.x"), O_WRONLY | O_CREAT, 0},
      {"writing a job definition", locations.jobDefinition("org.x"), O_WRONLY | O_CREAT, 0},
      {"writing beside the sockets", locations.serviceSocket("org.x").parent_path() / "org.x.lock",
       O_WRONLY | O_CREAT, 0},
      {"writing the Applications folder", applications, O_WRONLY | O_CREAT, EACCES},
      {"writing elsewhere", scratch / "outside", O_WRONLY, EACCES},
      {"reading a system file", "/etc/hostname", O_RDONLY, EACCES},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int status = exitStatusInChild([&] {
      if (!confineAgent(locations, program)) return 100;
      return openErrno(c.path, c.flags);
    });
    EXPECT_EQ(status, c.expected);
  }

  // A program started by the confined thread is confined too; one started from the thread the
  // agent started before its confinement is not.
  const std::string touch = "echo written > '" + applications.string() + "'";
  int status = exitStatusInChild([&] {
    SerialQueue unconfined("UnconfinedJobs");
    if (!confineAgent(locations, program)) return 100;
    if (shell(touch) == 0) return 101;
    int started = -1;
    unconfined.sync([&] { started = shell(touch); });
    return started;
  });
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(fs::exists(applications));
}

}  // namespace
}  // namespace lumora
