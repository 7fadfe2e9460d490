#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The authorization facility: an authorization reference is a handle to a small privileged agent
// process (lumora-privileged-agent). Obtaining rights starts the agent: directly when this
// process is already root, otherwise through an elevation command (polkit's pkexec), which asks
// for an administrator's authentication. Releasing the reference ends the agent. The agent then
// does the privileged work that needs the authorization (see service_management.h).
namespace lumora {

using AuthorizationStatus = int32_t;

namespace authorization_status {
inline constexpr AuthorizationStatus kSuccess = 0;
inline constexpr AuthorizationStatus kInvalidSet = -60001;
inline constexpr AuthorizationStatus kInvalidRef = -60002;
inline constexpr AuthorizationStatus kInvalidTag = -60003;
inline constexpr AuthorizationStatus kInvalidPointer = -60004;
inline constexpr AuthorizationStatus kDenied = -60005;
inline constexpr AuthorizationStatus kCanceled = -60006;
inline constexpr AuthorizationStatus kInteractionNotAllowed = -60007;
inline constexpr AuthorizationStatus kInternal = -60008;
inline constexpr AuthorizationStatus kExternalizeNotAllowed = -60009;
inline constexpr AuthorizationStatus kInternalizeNotAllowed = -60010;
inline constexpr AuthorizationStatus kInvalidFlags = -60011;
inline constexpr AuthorizationStatus kToolExecuteFailure = -60031;
inline constexpr AuthorizationStatus kToolEnvironmentError = -60032;
inline constexpr AuthorizationStatus kBadAddress = -60033;
}  // namespace authorization_status

namespace authorization_flags {
inline constexpr uint32_t kDefaults = 0;
inline constexpr uint32_t kInteractionAllowed = 1;
inline constexpr uint32_t kExtendRights = 2;
inline constexpr uint32_t kPartialRights = 4;
inline constexpr uint32_t kDestroyRights = 8;
inline constexpr uint32_t kPreAuthorize = 16;
}  // namespace authorization_flags

// One right or environment entry: a NUL-terminated name and `valueLength` bytes at `value`.
struct AuthorizationItem {
  const char* name = nullptr;
  size_t valueLength = 0;
  void* value = nullptr;
  uint32_t flags = 0;
};

struct AuthorizationItemSet {
  uint32_t count = 0;
  AuthorizationItem* items = nullptr;
};

// How the agent is started.
struct AuthorizationAgentSettings {
  std::filesystem::path agentExecutable;      // absolute path of lumora-privileged-agent
  std::vector<std::string> elevationCommand;  // run before the agent's path: {"pkexec"}
  bool alreadyPrivileged = false;             // root: the agent starts without elevation
  std::filesystem::path systemRoot = "/";     // the root the agent must serve, or it refuses

  // pkexec; alreadyPrivileged when this process runs as root.
  static AuthorizationAgentSettings standard(std::filesystem::path agentExecutable,
                                             std::filesystem::path systemRoot);
};

struct AuthorizationSession;  // the agent behind a reference
using AuthorizationRef = AuthorizationSession*;

// An empty authorization: no agent runs yet. Rights and environment are ignored.
AuthorizationStatus createAuthorization(const AuthorizationAgentSettings& settings,
                                        const AuthorizationItemSet* rights,
                                        const AuthorizationItemSet* environment, uint32_t flags,
                                        AuthorizationRef* authorization);

// Obtains the rights: starts the agent unless it runs already, which may show the system's
// administrator authentication (the "prompt" environment entry is logged; pkexec shows its own
// text). Blocks until the agent is ready or has failed. On success `authorizedRights` gets a copy
// of the rights, to be freed with freeAuthorizationItemSet.
AuthorizationStatus copyAuthorizationRights(AuthorizationRef authorization,
                                            const AuthorizationItemSet* rights,
                                            const AuthorizationItemSet* environment, uint32_t flags,
                                            AuthorizationItemSet** authorizedRights);

AuthorizationStatus freeAuthorizationItemSet(AuthorizationItemSet* set);

// Ends the agent (which undoes any job it still runs) and frees the reference.
AuthorizationStatus freeAuthorization(AuthorizationRef authorization, uint32_t flags);

// One request to the running agent, one line each way; used by the service management calls.
// Fails with kInvalidRef when no agent runs behind the reference.
struct AgentReply {
  AuthorizationStatus status = authorization_status::kSuccess;
  std::string line;  // the agent's answer, without its newline
};
AgentReply askAgent(AuthorizationRef authorization, const std::string& requestLine);

}  // namespace lumora
