#include "platform/service_management/service_management.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

#include "platform/service_management/job_definition.h"
#include "platform/service_management/service_locations.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
constexpr const char* kLabel = "org.lumora.test.job";

// The first line a service answers on a new connection; empty when it cannot be reached.
std::string firstLine(const fs::path& socketPath) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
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

class ServiceManagementTest : public ::testing::Test {
 protected:
  ServiceManagementTest() {
    fs::create_directories(tools());
    fs::copy_file(LUMORA_TEST_JOB_PATH, tools() / kLabel);
    AuthorizationAgentSettings settings{LUMORA_AGENT_PATH, {}, true, root()};
    EXPECT_EQ(createAuthorization(settings, nullptr, nullptr, 0, &authorization),
              authorization_status::kSuccess);
    EXPECT_EQ(copyAuthorizationRights(authorization, nullptr, nullptr, 0, nullptr),
              authorization_status::kSuccess);
  }
  ~ServiceManagementTest() override {
    if (authorization) freeAuthorization(authorization, 0);
  }

  fs::path root() const { return scratch / "root"; }
  fs::path tools() const { return scratch / "tools"; }
  ServiceLocations locations() const { return {root()}; }
  bool nothingInstalled() const {
    return !stateOf(locations().helperTool(kLabel)).exists &&
           !stateOf(locations().jobDefinition(kLabel)).exists &&
           !stateOf(locations().serviceSocket(kLabel)).exists;
  }

  testing::ScratchDir scratch;
  AuthorizationRef authorization = nullptr;
};

TEST_F(ServiceManagementTest, ABlessedJobIsInPlaceStartsOnEachConnectionAndIsRemoved) {
  auto blessed = blessJob(kLabel, authorization, tools());
  ASSERT_TRUE(blessed) << blessed.error().localizedDescription();

  auto tool = stateOf(locations().helperTool(kLabel));
  EXPECT_TRUE(tool.exists);
  EXPECT_EQ(tool.owner, 0u);
  EXPECT_EQ(tool.mode, 0544u);
  auto definitionFile = stateOf(locations().jobDefinition(kLabel));
  EXPECT_EQ(definitionFile.owner, 0u);
  EXPECT_EQ(definitionFile.mode, 0644u);
  auto socket = stateOf(locations().serviceSocket(kLabel));
  EXPECT_TRUE(socket.socket);
  EXPECT_EQ(socket.owner, ::getuid());
  EXPECT_EQ(socket.mode, 0600u);
  auto definition = readJobDefinition(locations().jobDefinition(kLabel));
  ASSERT_TRUE(definition);
  EXPECT_EQ(definition->label, kLabel);
  EXPECT_EQ(definition->program, locations().helperTool(kLabel));
  EXPECT_EQ(definition->machServices, std::vector<std::string>{kLabel});
  EXPECT_EQ(definition->environment.at("LUMORA_SYSTEM_ROOT"), root().string());

  // Started on demand, as root, and started again for the next connection once it has ended.
  std::string first = firstLine(locations().serviceSocket(kLabel));
  std::string second = firstLine(locations().serviceSocket(kLabel));
  std::string expectedTail =
      " euid 0 root " + root().string() + " client " + std::to_string(::getuid());
  for (const auto& line : {first, second}) {
    EXPECT_EQ(line.rfind("pid ", 0), 0u) << line;
    EXPECT_NE(line.find(expectedTail), std::string::npos) << line;
  }
  EXPECT_NE(first, second);

  ASSERT_TRUE(removeJob(kLabel, authorization));
  EXPECT_TRUE(nothingInstalled());
}

TEST_F(ServiceManagementTest, AHelperThatDoesNotNameTheLabelIsNotBlessed) {
  fs::path wrongList = scratch / "wrong.plist";
  std::ofstream(wrongList) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>Label</key><string>org.lumora.other</string>
<key>MachServices</key><dict><key>org.lumora.test.job</key><true/></dict></dict></plist>)";
  fs::path wrong = scratch / "wrong" / kLabel;
  fs::create_directories(wrong.parent_path());
  std::string objcopy = "objcopy --update-section __launchd_plist=" + wrongList.string() + " " +
                        (tools() / kLabel).string() + " " + wrong.string();
  ASSERT_EQ(std::system(objcopy.c_str()), 0);

  const struct {
    const char* name;
    fs::path folder;
    const char* reason;
  } cases[] = {
      {"wrong label", wrong.parent_path(), "job Label is 'org.lumora.other'"},
      {"no helper", scratch / "empty", "No such file"},
      {"not a program", scratch.path(), "not a usable executable"},
  };
  std::ofstream(scratch / kLabel) << "text";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto blessed = blessJob(kLabel, authorization, c.folder);
    ASSERT_FALSE(blessed);
    EXPECT_NE(blessed.error().localizedDescription().find(c.reason), std::string::npos)
        << blessed.error().localizedDescription();
    EXPECT_TRUE(nothingInstalled());
  }
}

TEST_F(ServiceManagementTest, ReleasingTheAuthorizationRemovesWhatIsStillLoaded) {
  ASSERT_TRUE(blessJob(kLabel, authorization, tools()));
  EXPECT_FALSE(nothingInstalled());
  freeAuthorization(authorization, 0);
  authorization = nullptr;
  EXPECT_TRUE(nothingInstalled());
}

// The agent runs as root and reads lists it did not write: one the parser would recurse through
// until the stack runs out, or abort on, is unreadable like any other that is not a dictionary.
TEST(JobDefinitionTest, AListTheParserCannotTakeSafelyIsUnreadable) {
  testing::ScratchDir scratch;
  const std::string head = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)";
  std::string deep = head + "<key>Label</key>";
  for (int i = 0; i < 200000; ++i) deep += "<array>";
  for (int i = 0; i < 200000; ++i) deep += "</array>";
  deep += "</dict></plist>";
  for (const std::string& text : {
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
  ASSERT_EQ(createAuthorization({}, nullptr, nullptr, 0, &authorization),
            authorization_status::kSuccess);
  auto blessed = blessJob(kLabel, authorization, "/nonexistent");
  ASSERT_FALSE(blessed);
  EXPECT_EQ(blessed.error().portable().code, authorization_status::kInvalidRef);
  EXPECT_FALSE(removeJob(kLabel, authorization));
  freeAuthorization(authorization, 0);
}

}  // namespace
}  // namespace lumora
