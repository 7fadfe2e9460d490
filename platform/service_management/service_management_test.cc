/*
 * Runs blessJob and removeJob end to end against a real agent started as root from a scratch tools
 * folder, with a scratch system root. The tests check what a blessed job installs, that it starts
 * on each connection, and that untrusted helpers and unsafe roots are refused. They also check
 * that the agent reads its root from a file beside it, that a job ending without serving is
 * throttled, and that everything blessed is removed on release or when the agent is killed.
 * Further tests cover job definitions the parser cannot take safely and a call made without
 * rights. Starts are counted from lines in root/starts.
 */
#include "platform/service_management/service_management.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/log/log_capture.h"
#include "platform/service_management/job_definition.h"
#include "platform/service_management/service_locations.h"
#include "testing/agent_folder.h"
#include "testing/processes.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
// The label names the helper copy, its job definition (label.plist) and its socket (label.sock).
constexpr const char* kLabel = "org.lumora.test.job";

// The first line a service answers on a new connection; empty when it cannot be reached.
std::string firstLine(const fs::path& socketPath) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // address was zero-initialized and at most sizeof - 1 bytes are copied, so sun_path always ends
  // in a zero byte.
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // An empty result covers both a refused connect and a service that closes before sending a byte.
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
    ::close(fd);
    return "";
  }
  std::string line;
  char c;
  while (::read(fd, &c, 1) == 1 && c != '\n') line += c;
  ::close(fd);
  return line;
}

// A failed lstat yields all defaults, so exists is false; lstat describes a link or socket itself
// rather than its target.
struct FileState {
  bool exists = false;
  uid_t owner = 0;
  mode_t mode = 0;
  bool socket = false;
};
FileState stateOf(const fs::path& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return {};
  return {true, st.st_uid, static_cast<mode_t>(st.st_mode & 07777), S_ISSOCK(st.st_mode)};
}

// The agent started directly (the tests run as root) from `folder`, where it finds the job.
struct Agent {
  Agent(const fs::path& folder, const fs::path& root) {
    // The last setting is the system root the caller expects the agent to serve.
    AuthorizationAgentSettings settings{folder / "lumora-privileged-agent", {}, true, root};
    EXPECT_EQ(createAuthorization(settings, nullptr, nullptr, 0, &authorization),
              authorization_status::kSuccess);
    // An agent that refuses to start shows up here, as kToolExecuteFailure in the system-root
    // test.
    EXPECT_EQ(copyAuthorizationRights(authorization, nullptr, nullptr, 0, nullptr),
              authorization_status::kSuccess);
  }
  ~Agent() { release(); }
  // Clearing the ref makes a second call and the destructor do nothing, so tests can release early
  // and then check the cleanup.
  void release() {
    if (authorization) freeAuthorization(authorization, 0);
    authorization = nullptr;
  }
  AuthorizationRef authorization = nullptr;
};

// A folder holding the tests' agent and, unless told otherwise, the job beside it.
void placeAgent(const fs::path& folder, bool withJob = true, fs::path root = {}) {
  // By default the root is the sibling "root" of the folder, so scratch/tools is paired with
  // scratch/root, as the fixture expects.
  testing::placeAgent(LUMORA_AGENT_PATH, folder,
                      root.empty() ? folder.parent_path() / "root" : root);
  // The job is copied beside the agent under its label, where blessJob's helper is taken from.
  if (withJob) fs::copy_file(LUMORA_TEST_JOB_PATH, folder / kLabel);
}

bool nothingInstalledUnder(const fs::path& root) {
  ServiceLocations locations{root};
  return !stateOf(locations.helperTool(kLabel)).exists &&
         !stateOf(locations.jobDefinition(kLabel)).exists &&
         !stateOf(locations.serviceSocket(kLabel)).exists;
}

// A missing file reads as no lines, so zero starts.
size_t startsUnder(const fs::path& root) {
  std::ifstream in(root / "starts");
  size_t count = 0;
  for (std::string line; std::getline(in, line);) ++count;
  return count;
}

class ServiceManagementTest : public ::testing::Test {
 protected:
  fs::path root() const { return scratch / "root"; }
  fs::path tools() const { return scratch / "tools"; }
  ServiceLocations locations() const { return {root()}; }
  bool nothingInstalled() const { return nothingInstalledUnder(root()); }

  testing::ScratchDir scratch;
  // Members are initialized in declaration order, so this comma expression places the agent and
  // job before `agent` below starts it.
  bool placed_ = (placeAgent(scratch / "tools"), true);  // before the agent starts
  Agent agent{tools(), root()};
  AuthorizationRef& authorization = agent.authorization;
};

TEST_F(ServiceManagementTest, ABlessedJobIsInPlaceStartsOnEachConnectionAndIsRemoved) {
  auto blessed = blessJob(kLabel, authorization);
  ASSERT_TRUE(blessed) << blessed.error().localizedDescription();
  // The three folders holding the tool, the definition and the socket must each end up owned by
  // root with mode 0755.
  for (const auto& folder : {locations().helperTool(kLabel).parent_path(),
                             locations().jobDefinition(kLabel).parent_path(),
                             locations().serviceSocket(kLabel).parent_path()}) {
    auto state = stateOf(folder);
    EXPECT_EQ(state.owner, 0u) << folder;
    EXPECT_EQ(state.mode, 0755u) << folder;
  }

  auto tool = stateOf(locations().helperTool(kLabel));
  EXPECT_TRUE(tool.exists);
  EXPECT_EQ(tool.owner, 0u);
  EXPECT_EQ(tool.mode, 0544u);
  auto definitionFile = stateOf(locations().jobDefinition(kLabel));
  EXPECT_EQ(definitionFile.owner, 0u);
  EXPECT_EQ(definitionFile.mode, 0644u);
  auto socket = stateOf(locations().serviceSocket(kLabel));
  EXPECT_TRUE(socket.socket);
  // The socket belongs to the client's uid, root here, and mode 0600 lets only that user connect.
  EXPECT_EQ(socket.owner, ::getuid());
  EXPECT_EQ(socket.mode, 0600u);
  auto definition = readJobDefinition(locations().jobDefinition(kLabel));
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition->label, kLabel);
  EXPECT_EQ(definition->program, locations().helperTool(kLabel));
  EXPECT_EQ(definition->machServices, std::vector<std::string>{kLabel});
  // The root reaches the job as arguments, not through the environment.
  EXPECT_EQ(definition->arguments, (std::vector<std::string>{"--system-root", root().string()}));
  EXPECT_FALSE(definition->environment.contains("LUMORA_SYSTEM_ROOT"));

  // Started on demand, as root, and started again for the next connection once it has ended.
  std::string first = firstLine(locations().serviceSocket(kLabel));
  std::string second = firstLine(locations().serviceSocket(kLabel));
  std::string expectedTail =
      " euid 0 root " + root().string() + " client " + std::to_string(::getuid());
  for (const auto& line : {first, second}) {
    EXPECT_EQ(line.rfind("pid ", 0), 0u) << line;
    EXPECT_NE(line.find(expectedTail), std::string::npos) << line;
  }
  // The two lines differ, so each connection was served by its own start.
  EXPECT_NE(first, second);

  ASSERT_TRUE(removeJob(kLabel, authorization));
  EXPECT_TRUE(nothingInstalled());
}

// The client names a label and a system root, nothing else; the agent runs as root. Each way a
// user tried to get a program of their own run as root is refused, and nothing is left.
TEST(AgentTrustTest, OnlyATrustedHelperBesideTheAgentIsBlessedIntoFoldersOnlyRootChanges) {
  testing::ScratchDir scratch;
  constexpr uid_t kOtherUser = 65534;
  // A trusted copy outside the tools folder, used as the target of the link case.
  fs::path trustedJob = scratch / "trusted" / kLabel;
  fs::create_directories(trustedJob.parent_path());
  fs::copy_file(LUMORA_TEST_JOB_PATH, trustedJob);

  struct Case {
    const char* name;
    std::function<void(const fs::path& folder, const fs::path& root)> prepare;
    std::string root;  // under the case's folder unless absolute; the default when empty
    const char* reason;
    // A raw request skips blessJob's single-field label check.
    std::string request;  // a raw request instead of blessJob
  } cases[] = {
      {"a program of the user's with the right lists",
       [](const fs::path& folder, const fs::path&) {
         // One appended byte makes the file differ from the trusted helper.
         std::ofstream(folder / kLabel, std::ios::app | std::ios::binary) << '\0';
       },
       "", "is not one this agent trusts", ""},
      {"a link to the trusted helper",
       [&](const fs::path& folder, const fs::path&) {
         fs::remove(folder / kLabel);
         // The link points to an identical trusted copy and is still refused, because it is a
         // link.
         fs::create_symlink(trustedJob, folder / kLabel);
       },
       "", "is a symbolic link", ""},
      {"a helper that others may write",
       [](const fs::path& folder, const fs::path&) {
         // perms::all is 0777, so group and others may write.
         fs::permissions(folder / kLabel, fs::perms::all);
       },
       "", "is writable by group or others", ""},
      {"a helper another user owns",
       [](const fs::path& folder, const fs::path&) {
         ASSERT_EQ(::chown((folder / kLabel).c_str(), kOtherUser, kOtherUser), 0);
       },
       "", "is not owned by root", ""},
      {"no helper", [](const fs::path& folder, const fs::path&) { fs::remove(folder / kLabel); },
       "", "No such file", ""},
      {"a system root the user owns, with its folders made in advance",
       [](const fs::path&, const fs::path& root) {
         fs::create_directories(root / "Library/PrivilegedHelperTools");
         // The folders already exist, so nothing is created; the walk refuses them because root
         // does not own them.
         for (const auto& folder : {root, root / "Library", root / "Library/PrivilegedHelperTools"})
           ASSERT_EQ(::chown(folder.c_str(), kOtherUser, kOtherUser), 0);
       },
       "", "is not owned by root", ""},
      {"a system root in a folder others may write",
       [](const fs::path&, const fs::path& root) {
         fs::create_directories(root.parent_path());
         // The shared folder above the root becomes 0777 without the sticky bit, so the exception
         // for sticky folders above the root does not apply.
         fs::permissions(root.parent_path(), fs::perms::all);
       },
       "", "is writable by group or others", ""},
      {"a system root too deep for the socket's path", [](const fs::path&, const fs::path&) {},
       std::string(100, 'r'), "at most 107 fit", ""},
      {"a request naming a program", [](const fs::path&, const fs::path&) {}, "", "Unknown request",
       std::string("bless\t") + kLabel + "\t" + trustedJob.string()},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path folder = scratch / ("case-" + std::to_string(++number));
    fs::path root = c.root.empty() ? folder / "shared/root" : folder / c.root;
    placeAgent(folder / "tools", true, root);
    c.prepare(folder / "tools", root);
    Agent agent(folder / "tools", root);
    Result<void> blessed;
    if (c.request.empty()) {
      blessed = blessJob(kLabel, agent.authorization);
    } else {
      auto reply = askAgent(agent.authorization, c.request);
      // A reply other than ok is wrapped in an error so the same checks apply to both kinds of
      // request.
      blessed = reply.line == "ok"
                    ? Result<void>()
                    : Result<void>(std::unexpected(PlatformError("agent", 0, reply.line)));
    }
    ASSERT_FALSE(blessed);
    EXPECT_NE(blessed.error().localizedDescription().find(c.reason), std::string::npos)
        << blessed.error().localizedDescription();
    // Releasing first lets any cleanup finish before checking that nothing was installed and the
    // job never started.
    agent.release();
    EXPECT_TRUE(nothingInstalledUnder(root));
    EXPECT_EQ(startsUnder(root), 0u);
  }
}

// Where the agent writes is root's choice, in the file beside it: a caller can only say which
// root it expects, and an agent that serves another one does not start.
TEST(AgentSystemRootTest, TheRootIsReadFromRootsFileBesideTheAgentAndNeverTakenFromTheCaller) {
  testing::ScratchDir scratch;
  const fs::path root = scratch / "root";
  const struct {
    const char* name;
    std::function<void(const fs::path& file)> write;  // the file beside the agent
    fs::path expected;                                // what the caller expects
    const char* refusal;                              // empty: the agent starts
  } cases[] = {
      {"the file names the root the caller expects", [](const fs::path&) {}, root, ""},
      {"the same root written with a trailing slash",
       [&](const fs::path& file) {
         // A trailing slash still names the same root.
         std::ofstream(file, std::ios::trunc) << root.string() << "/\n";
       },
       root, ""},
      {"no file: the machine's own root", [](const fs::path& file) { fs::remove(file); }, "/", ""},
      {"the caller names another root", [](const fs::path&) {}, "/etc/lumora",
       "installs under the system root"},
      {"no file, and the caller names a root", [](const fs::path& file) { fs::remove(file); }, root,
       "installs under the system root /,"},
      {"a relative root",
       [](const fs::path& file) { std::ofstream(file, std::ios::trunc) << "relative/root\n"; },
       root, "does not hold one absolute path"},
      {"two lines",
       [&](const fs::path& file) {
         std::ofstream(file, std::ios::trunc) << root.string() << "\n/etc\n";
       },
       root, "does not hold one absolute path"},
      {"writable by others", [](const fs::path& file) { ::chmod(file.c_str(), 0666); }, root,
       "is writable by group or others"},
      {"owned by a user", [](const fs::path& file) { ::chown(file.c_str(), 65534, 65534); }, root,
       "is not owned by root"},
      {"a link to a file of the right content",
       [&](const fs::path& file) {
         // The link's target has the right content and the agent still refuses the file, because
         // it is a link.
         fs::rename(file, file.parent_path() / "elsewhere");
         fs::create_symlink(file.parent_path() / "elsewhere", file);
       },
       root, "cannot be opened"},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path tools = scratch / ("case-" + std::to_string(++number));
    placeAgent(tools, false, root);
    c.write(tools / "system-root");
    AuthorizationAgentSettings settings{tools / "lumora-privileged-agent", {}, true, c.expected};
    AuthorizationRef authorization = nullptr;
    ASSERT_EQ(createAuthorization(settings, nullptr, nullptr, 0, &authorization),
              authorization_status::kSuccess);
    // The capture starts before the agent runs so that its refusal, logged under "Authorization",
    // is collected.
    LogCapture capture;
    auto status = copyAuthorizationRights(authorization, nullptr, nullptr, 0, nullptr);
    freeAuthorization(authorization, 0);
    // An empty refusal string means the agent is expected to start.
    if (*c.refusal == '\0') {
      EXPECT_EQ(status, authorization_status::kSuccess);
    } else {
      EXPECT_EQ(status, authorization_status::kToolExecuteFailure);
      std::string said;
      for (const auto& line : capture.messages("Authorization")) said += line + "\n";
      EXPECT_NE(said.find(c.refusal), std::string::npos) << said;
    }
  }
  // No case may make the agent create the root a caller named.
  EXPECT_FALSE(fs::exists("/etc/lumora"));
}

// A job that ends without taking the connection it was started for is not started again at
// once for the same connection: its client is told at once, and the next start waits.
TEST_F(ServiceManagementTest, AJobThatEndsWithoutServingIsRefusedAndNotRestartedAtOnce) {
  fs::create_directories(root());
  // The test job is expected to see this marker and end without serving.
  std::ofstream(root() / "exit-at-once");
  ASSERT_TRUE(blessJob(kLabel, authorization));

  EXPECT_EQ(firstLine(locations().serviceSocket(kLabel)), "");
  // The first connection got no line, and exactly one start was recorded.
  EXPECT_EQ(startsUnder(root()), 1u);

  // A second connection within the throttle interval waits without a start.
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, locations().serviceSocket(kLabel).c_str(),
               sizeof(address.sun_path) - 1);
  int waiting = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The socket still accepts the connection, but within the 1.5 s wait no further start may be
  // recorded.
  ASSERT_EQ(::connect(waiting, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(startsUnder(root()), 1u);

  // Removing the job ends the wait (an end of the stream or a reset), and leaves nothing.
  ASSERT_TRUE(removeJob(kLabel, authorization));
  char byte;
  // Either the end of the stream (0) or a reset (-1) passes.
  EXPECT_LE(::read(waiting, &byte, 1), 0);
  ::close(waiting);
  EXPECT_EQ(startsUnder(root()), 1u);
  EXPECT_TRUE(nothingInstalled());
}

TEST_F(ServiceManagementTest, ReleasingTheAuthorizationRemovesWhatIsStillLoaded) {
  ASSERT_TRUE(blessJob(kLabel, authorization));
  EXPECT_FALSE(nothingInstalled());
  // Releasing the authorization alone must remove the helper copy, its job file and its socket.
  agent.release();
  EXPECT_TRUE(nothingInstalled());
}

// However the agent ends, what it blessed goes: killed, it cannot clean up itself, and the
// process it runs under does.
TEST_F(ServiceManagementTest, AKilledAgentLeavesNothingBlessedBehind) {
  ASSERT_TRUE(blessJob(kLabel, authorization));
  ASSERT_FALSE(nothingInstalled());
  auto processes = testing::processesRunning(tools() / "lumora-privileged-agent");
  pid_t agentProcess = 0;
  for (const auto& [pid, parent] : processes) {
    // The agent is taken to be the process whose parent runs the same program, that is, its
    // supervisor.
    if (processes.contains(parent)) agentProcess = pid;
  }
  ASSERT_NE(agentProcess, 0) << "no agent under its supervisor";
  ASSERT_EQ(::kill(agentProcess, SIGKILL), 0);
  bool cleaned = false;
  // Polls up to 100 times at 10 ms, about one second, for the supervisor to clean up.
  for (int i = 0; i < 100 && !cleaned; ++i) {
    cleaned = nothingInstalled();
    if (!cleaned) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(cleaned) << "the helper copy, its job file or its socket is left";
}

// The agent runs as root and reads lists it did not write: one the parser would recurse through
// until the stack runs out, or abort on, is unreadable like any other that is not a dictionary.
TEST(JobDefinitionTest, AListTheParserCannotTakeSafelyIsUnreadable) {
  testing::ScratchDir scratch;
  const std::string head = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)";
  std::string deep = head + "<key>Label</key>";
  // 200000 nested arrays, deep enough that recursive parsing would exhaust the stack.
  for (int i = 0; i < 200000; ++i) deep += "<array>";
  for (int i = 0; i < 200000; ++i) deep += "</array>";
  deep += "</dict></plist>";
  for (const std::string& text : {
           // A string holding a NUL byte.
           head + "<key>Label</key><string>a" + std::string(1, '\0') + "b</string></dict></plist>",
           deep,
       }) {
    std::ofstream(scratch / "job.plist", std::ios::binary | std::ios::trunc) << text;
    auto job = readJobDefinition(scratch / "job.plist");
    ASSERT_FALSE(job);
    EXPECT_EQ(job.error().localizedDescription(),
              "The job definition " + (scratch / "job.plist").string() + " is unreadable");
  }
}

TEST(ServiceManagementWithoutAgentTest, NothingCanBeDoneWithoutTheRights) {
  AuthorizationRef authorization = nullptr;
  // No rights are copied, so no agent runs behind this authorization.
  ASSERT_EQ(createAuthorization({}, nullptr, nullptr, 0, &authorization),
            authorization_status::kSuccess);
  auto blessed = blessJob(kLabel, authorization);
  ASSERT_FALSE(blessed);
  // request passes the failed status through as the error code.
  EXPECT_EQ(blessed.error().portable().code, authorization_status::kInvalidRef);
  EXPECT_FALSE(removeJob(kLabel, authorization));
  freeAuthorization(authorization, 0);
}

}  // namespace
}  // namespace lumora
