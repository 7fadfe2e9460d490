/*
 * Exercises the authorization calls against a real agent placed under a scratch system root. Each
 * case chooses whether the process counts as already privileged or must go through an elevation
 * script. It then checks which status obtaining a right returns. The agent must answer while the
 * authorization is held and be unreachable when rights were refused. Other tests check that a
 * prompt from the environment is logged without its trailing NUL, and that bad references,
 * pointers and item sets are refused.
 */
#include "platform/authorization/authorization_services.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/log/log_capture.h"
#include "testing/agent_folder.h"
#include "testing/scratch_dir.h"

namespace lumora {
namespace {

namespace fs = std::filesystem;
namespace status = authorization_status;

// A stand-in for pkexec: a script that behaves as pkexec does in one situation.
fs::path elevationScript(const fs::path& folder, const std::string& name, const std::string& body) {
  fs::path script = folder / name;
  std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
  // owner_all replaces any other permission bits, leaving the script readable, writable and
  // executable by its owner alone, which is enough for it to be run as the elevation command.
  fs::permissions(script, fs::perms::owner_all);
  return script;
}

// Passed as the environment set, so these calls carry no environment items.
AuthorizationItemSet* noItems() {
  return nullptr;
}

TEST(AuthorizationServicesTest, ObtainingRightsMapsEachWayOfStartingTheAgentOntoAStatus) {
  testing::ScratchDir scratch;
  const fs::path agent =
      testing::placeAgent(LUMORA_AGENT_PATH, scratch / "tools", scratch / "root");
  const struct {
    const char* name;
    std::string elevation;  // "" : already privileged, no elevation
    fs::path agent;
    uint32_t flags;
    AuthorizationStatus expected;
  } cases[] = {
      {"root starts the agent at once", "", agent, authorization_flags::kInteractionAllowed,
       status::kSuccess},
      {"root needs no interaction", "", agent, 0, status::kSuccess},
      {"the administrator authenticates", "exec \"$@\"", agent,
       authorization_flags::kInteractionAllowed | authorization_flags::kExtendRights,
       status::kSuccess},
      {"the dialog is dismissed", "exit 126", agent, authorization_flags::kInteractionAllowed,
       status::kCanceled},
      {"the authentication fails",
       "echo 'Error executing command as another user: Not authorized' >&2; exit 127", agent,
       authorization_flags::kInteractionAllowed, status::kDenied},
      {"no authentication agent runs",
       "echo 'Error executing command as another user: No authentication agent found.' >&2; "
       "exit 127",
       agent, authorization_flags::kInteractionAllowed, status::kInteractionNotAllowed},
      {"no terminal for pkexec's own prompt",
       "echo 'Error creating textual authentication agent: Error opening current controlling "
       "terminal for the process: No such device or address' >&2; exit 127",
       agent, authorization_flags::kInteractionAllowed, status::kInteractionNotAllowed},
      {"the end of input at pkexec's password prompt",
       "echo 'ERROR **: Got unexpected EOF while reading from controlling terminal.' >&2; "
       "kill -TRAP $$",
       agent, authorization_flags::kInteractionAllowed, status::kCanceled},
      {"pkexec interrupted at its prompt", "kill -INT $$", agent,
       authorization_flags::kInteractionAllowed, status::kCanceled},
      {"no interaction allowed", "exec \"$@\"", agent, 0, status::kInteractionNotAllowed},
      {"the agent fails to start", "exec \"$@\"", scratch / "no-agent",
       authorization_flags::kInteractionAllowed, status::kToolExecuteFailure},
      {"root without an agent", "", scratch / "no-agent", authorization_flags::kInteractionAllowed,
       status::kToolExecuteFailure},
      {"the elevation ends otherwise", "exit 3", agent, authorization_flags::kInteractionAllowed,
       status::kToolExecuteFailure},
      {"unknown flags", "", agent, 64, status::kInvalidFlags},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AuthorizationAgentSettings settings;
    settings.agentExecutable = c.agent;
    settings.systemRoot = scratch / "root";
    // Cases without an elevation script run the agent directly, as if privileged already; the
    // others must go through the script.
    settings.alreadyPrivileged = c.elevation.empty();
    if (!c.elevation.empty()) {
      // n++ gives each case its own script file (elevate-0, elevate-1, …), so one case's body
      // never runs in place of another's.
      settings.elevationCommand = {
          elevationScript(scratch.path(), "elevate-" + std::to_string(n++), c.elevation)};
    }
    AuthorizationRef authorization = nullptr;
    // Creation succeeds in every case, even when the agent is missing; each outcome in the table
    // shows only once rights are asked for.
    ASSERT_EQ(createAuthorization(settings, nullptr, nullptr, 0, &authorization), status::kSuccess);
    std::string rightName = "com.apple.ServiceManagement.blesshelper";
    AuthorizationItem right{rightName.c_str(), 0, nullptr, 0};
    AuthorizationItemSet rights{1, &right};
    AuthorizationItemSet* granted = nullptr;

    EXPECT_EQ(copyAuthorizationRights(authorization, &rights, noItems(), c.flags, &granted),
              c.expected);

    // On success the granted set echoes the single requested right with an empty value, and must
    // be released with freeAuthorizationItemSet.
    if (c.expected == status::kSuccess) {
      ASSERT_NE(granted, nullptr);
      ASSERT_EQ(granted->count, 1u);
      EXPECT_STREQ(granted->items[0].name, rightName.c_str());
      EXPECT_EQ(granted->items[0].valueLength, 0u);
      EXPECT_EQ(freeAuthorizationItemSet(granted), status::kSuccess);
      // The agent answers while the authorization is held.
      EXPECT_EQ(askAgent(authorization, "hello").line.rfind("error\t", 0), 0u);
    } else {
      // A refused or failed request leaves no agent to ask, which askAgent reports as an invalid
      // reference.
      EXPECT_EQ(askAgent(authorization, "hello").status, status::kInvalidRef);
    }
    // Freeing succeeds whether or not rights were obtained.
    EXPECT_EQ(freeAuthorization(authorization, 0), status::kSuccess);
  }
}

TEST(AuthorizationServicesTest, ThePromptIsLoggedWithoutItsNul) {
  testing::ScratchDir scratch;
  LogCapture capture;
  AuthorizationAgentSettings settings{
      testing::placeAgent(LUMORA_AGENT_PATH, scratch / "tools", scratch / "root"),
      {},
      true,
      scratch / "root"};
  AuthorizationRef authorization = nullptr;
  ASSERT_EQ(createAuthorization(settings, nullptr, nullptr, 0, &authorization), status::kSuccess);
  // sizeof(prompt) is 14: the 13 characters plus the NUL, so valueLength counts the terminator and
  // the logged text must still end at "me".
  char prompt[] = "Please let me";  // the NUL is part of the value
  AuthorizationItem entry{"prompt", sizeof(prompt), prompt, 0};
  AuthorizationItemSet environment{1, &entry};
  AuthorizationItemSet* granted = nullptr;
  // No rights are requested, so only the environment is processed and the granted set comes back
  // empty.
  ASSERT_EQ(copyAuthorizationRights(authorization, nullptr, &environment,
                                    authorization_flags::kInteractionAllowed, &granted),
            status::kSuccess);
  EXPECT_EQ(granted->count, 0u);
  freeAuthorizationItemSet(granted);
  freeAuthorization(authorization, 0);
  EXPECT_TRUE(
      capture.contains("Authorization", LogLevel::info, "Authorization prompt: Please let me"));
}

TEST(AuthorizationServicesTest, BadArgumentsAreRefused) {
  AuthorizationItemSet* granted = nullptr;
  EXPECT_EQ(copyAuthorizationRights(nullptr, nullptr, nullptr, 0, &granted), status::kInvalidRef);
  EXPECT_EQ(freeAuthorization(nullptr, 0), status::kInvalidRef);
  // A null output pointer is checked before anything else, even with default settings.
  EXPECT_EQ(createAuthorization({}, nullptr, nullptr, 0, nullptr), status::kInvalidPointer);
  AuthorizationRef authorization = nullptr;
  // Default settings still give an authorization; the checks below fail on the item sets, not on
  // the agent.
  ASSERT_EQ(createAuthorization({}, nullptr, nullptr, 0, &authorization), status::kSuccess);
  // Two items are claimed but no array is given, so the set is refused.
  AuthorizationItemSet itemsMissing{2, nullptr};
  EXPECT_EQ(copyAuthorizationRights(authorization, &itemsMissing, nullptr, 0, &granted),
            status::kInvalidSet);
  // A value length of 4 with no value pointer is refused, even in the environment set.
  AuthorizationItem valueMissing{"prompt", 4, nullptr, 0};
  AuthorizationItemSet environment{1, &valueMissing};
  EXPECT_EQ(copyAuthorizationRights(authorization, nullptr, &environment, 0, &granted),
            status::kInvalidSet);
  EXPECT_EQ(freeAuthorization(authorization, 0), status::kSuccess);
}

}  // namespace
}  // namespace lumora
