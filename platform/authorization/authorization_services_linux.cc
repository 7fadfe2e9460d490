/*
 * Implements the authorization facility by running the privileged agent as a child process, behind
 * the elevation command unless this process is already root, with pipes on its standard input,
 * output and error. copyAuthorizationRights starts the agent on first use and waits for its ready
 * line. askAgent then sends one request line and reads one reply line, under the session's mutex.
 * A background thread copies the agent's standard error to this process's and keeps its newest
 * bytes, which failedStart reads to tell a cancelled, refused or impossible authentication from a
 * failed start. freeAuthorization closes the agent's input, drains its output, reaps it and joins
 * that thread before deleting the session.
 */
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/authorization/authorization_services.h"
#include "platform/filesystem/read_line.h"
#include "platform/filesystem/write_all.h"
#include "platform/log/logger.h"

// Passed to posix_spawnp, so the elevation command and the agent inherit this process's
// environment.
extern char** environ;

namespace lumora {

namespace status = authorization_status;

namespace {

// Allocated on first use and never deleted, so the reference stays valid for the rest of the
// process.
const Logger& log() {
  static const auto* logger = new Logger("Authorization");
  return *logger;
}

// pkexec's exit statuses when it did not run the program.
constexpr int kElevationDismissed = 126;
// Read as a refusal unless the captured error text names a missing authentication agent; see
// failedStart.
constexpr int kElevationNotAuthorized = 127;
// What pkexec says when nobody can ask for the password: no authentication agent runs in the
// session, and it cannot ask at a terminal of its own.
constexpr const char* kNoAuthenticationAgent[] = {"No authentication agent found",
                                                  "Error creating textual authentication agent"};
// What it says when its own password prompt meets the end of the input (it then dies of SIGTRAP).
constexpr const char* kEndOfInputAtPrompt =
    "unexpected EOF while reading from controlling terminal";
// The agent's first output line on success; any other line, or end of output, is a failed start.
constexpr const char* kReadyLine = "ready";
// Only the newest bytes are kept, so a long-running agent's error output does not grow the tail
// without bound.
constexpr size_t kStderrTailBytes = 4096;

}  // namespace

// Judged by the effective uid: with euid 0 no elevation command runs, while the agent still gets
// the real uid as its client.
AuthorizationAgentSettings AuthorizationAgentSettings::standard(std::filesystem::path agent,
                                                                std::filesystem::path root) {
  return {std::move(agent), {"pkexec"}, ::geteuid() == 0, std::move(root)};
}

struct AuthorizationSession {
  explicit AuthorizationSession(AuthorizationAgentSettings s) : settings(std::move(s)) {}

  AuthorizationStatus start();
  AgentReply ask(const std::string& requestLine);
  // Ends the agent: closes its input (it then undoes its work and exits) and waits for it and
  // its streams. Gives its wait status, or nothing when none ran.
  std::optional<int> stop();

  const AuthorizationAgentSettings settings;
  // Held by copyAuthorizationRights, askAgent and freeAuthorization around start, ask and stop.
  std::mutex mutex;  // one request at a time
  // -1 while no agent runs; ask and stop check it.
  pid_t agent = -1;
  int toAgent = -1;
  int fromAgent = -1;
  // Bytes read from the agent's output past the last line; start and ask share it so nothing read
  // ahead is lost between them.
  std::string pending;
  std::thread errorReader;
  // Guards stderrTail, which the reader thread appends to and failedStart copies.
  std::mutex tailMutex;
  std::string stderrTail;

 private:
  AuthorizationStatus failedStart(bool elevated);
  void forwardStandardError(int fd);
};

// Runs on errorReader until every writer of the error pipe has closed it; retries on EINTR, stops
// on any other error, and closes the descriptor itself.
void AuthorizationSession::forwardStandardError(int fd) {
  char buffer[1024];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof(buffer))) != 0) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // The agent's and the helper's log lines, and pkexec's messages.
    std::fwrite(buffer, 1, static_cast<size_t>(n), stderr);
    std::lock_guard lock(tailMutex);
    stderrTail.append(buffer, static_cast<size_t>(n));
    // Example: a 4000-byte tail plus a 1024-byte read is 5024 bytes; the first 928 are erased,
    // leaving 4096.
    if (stderrTail.size() > kStderrTailBytes) {
      stderrTail.erase(0, stderrTail.size() - kStderrTailBytes);
    }
  }
  ::close(fd);
}

AuthorizationStatus AuthorizationSession::start() {
  bool elevated = !settings.alreadyPrivileged;
  // Checked here: behind an elevation command a missing agent would read like a refusal.
  if (::access(settings.agentExecutable.c_str(), X_OK) != 0) {
    log().error("No privileged agent at {}", settings.agentExecutable.string());
    return status::kToolExecuteFailure;
  }
  std::vector<std::string> command;
  // Example: {"pkexec", agent path, "--expect-system-root", "/", "--client-uid", "1000"}.
  if (elevated) command = settings.elevationCommand;
  command.push_back(settings.agentExecutable.string());
  command.insert(command.end(), {"--expect-system-root", settings.systemRoot.string(),
                                 "--client-uid", std::to_string(::getuid())});
  std::vector<char*> argv;
  // argv points into command's strings, so command must outlive the spawn call.
  for (auto& argument : command) argv.push_back(argument.data());
  argv.push_back(nullptr);

  // O_CLOEXEC keeps every pipe end out of the child except the copies the file actions place on
  // descriptors 0, 1 and 2.
  int in[2], out[2], err[2];
  if (::pipe2(in, O_CLOEXEC) != 0) return status::kInternal;
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    return status::kInternal;
  }
  if (::pipe2(err, O_CLOEXEC) != 0) {
    for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
    return status::kInternal;
  }
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawnattr_init(&attributes);
  ::posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  ::posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  ::posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  // The child starts with no blocked signals and SIGPIPE at its default, whatever mask or SIGPIPE
  // disposition this process has.
  sigset_t empty, defaults;
  sigemptyset(&empty);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  ::posix_spawnattr_setsigmask(&attributes, &empty);
  ::posix_spawnattr_setsigdefault(&attributes, &defaults);
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  int spawned = ::posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::posix_spawnattr_destroy(&attributes);
  ::close(in[0]);
  ::close(out[1]);
  ::close(err[1]);
  if (spawned != 0) {
    for (int fd : {in[1], out[0], err[0]}) ::close(fd);
    log().error("Cannot start {}: {}", command.front(), std::strerror(spawned));
    // No elevation program means nobody can be asked; no agent program means it cannot run.
    return elevated ? status::kInteractionNotAllowed : status::kToolExecuteFailure;
  }
  agent = pid;
  toAgent = in[1];
  fromAgent = out[0];
  // Started before waiting for the ready line, so pkexec's messages show meanwhile and a full
  // error pipe cannot stall the agent.
  errorReader = std::thread([this, fd = err[0]] { forwardStandardError(fd); });

  // Blocks until a line arrives or the agent's output ends.
  auto line = readLine(fromAgent, pending);
  if (line && *line == kReadyLine) return status::kSuccess;
  if (line) log().error("The agent answered '{}' instead of being ready", *line);
  return failedStart(elevated);
}

AuthorizationStatus AuthorizationSession::failedStart(bool elevated) {
  // Reaps the agent and joins the reader first, so the tail holds all of its error output.
  auto waitStatus = stop();
  std::string tail;
  {
    std::lock_guard lock(tailMutex);
    tail = stderrTail;
  }
  if (elevated && waitStatus && WIFSIGNALED(*waitStatus)) {
    int signal = WTERMSIG(*waitStatus);
    // The person at the prompt ended it: Ctrl+D, Ctrl+C, or the terminal went away.
    if (tail.find(kEndOfInputAtPrompt) != std::string::npos || signal == SIGINT ||
        signal == SIGHUP || signal == SIGTERM) {
      log().error("The administrator authentication was ended at its prompt");
      return status::kCanceled;
    }
  }
  // Without elevation, any early end is a failed start; with it, only a normal exit is read
  // further.
  if (!elevated || !waitStatus || !WIFEXITED(*waitStatus)) {
    log().error("The privileged agent did not start");
    return status::kToolExecuteFailure;
  }
  auto saidNoAgent = [&] {
    for (const char* text : kNoAuthenticationAgent) {
      if (tail.find(text) != std::string::npos) return true;
    }
    return false;
  };
  // Example: exit 126 gives kCanceled; 127 with "No authentication agent found" in the tail gives
  // kInteractionNotAllowed, 127 without it kDenied; 1 gives kToolExecuteFailure.
  switch (WEXITSTATUS(*waitStatus)) {
    case kElevationDismissed:
      log().error("The administrator authentication was dismissed");
      return status::kCanceled;
    case kElevationNotAuthorized:
      if (saidNoAgent()) {
        log().error("No authentication agent can ask for the administrator's password");
        return status::kInteractionNotAllowed;
      }
      log().error("The administrator authentication failed");
      return status::kDenied;
    default:
      log().error("The privileged agent ended with status {} before it was ready",
                  WEXITSTATUS(*waitStatus));
      return status::kToolExecuteFailure;
  }
}

std::optional<int> AuthorizationSession::stop() {
  if (agent < 0) return std::nullopt;
  // End of input: the agent undoes what it still runs and exits.
  ::close(toAgent);
  toAgent = -1;
  std::string rest;
  // Drains the output to its end before waiting, so the agent is not blocked writing lines nobody
  // reads.
  while (readLine(fromAgent, rest)) {
  }
  ::close(fromAgent);
  fromAgent = -1;
  int waitStatus = 0;
  while (::waitpid(agent, &waitStatus, 0) < 0 && errno == EINTR) {
  }
  agent = -1;
  // The reader ends once the agent and everything holding the error pipe have closed it.
  if (errorReader.joinable()) errorReader.join();
  return waitStatus;
}

AgentReply AuthorizationSession::ask(const std::string& requestLine) {
  // kInvalidRef before the first start or after stop.
  if (agent < 0) return {status::kInvalidRef, ""};
  // A failed write or end of output gives kToolExecuteFailure but leaves the agent recorded as
  // running.
  if (!writeAll(toAgent, requestLine + "\n")) return {status::kToolExecuteFailure, ""};
  auto line = readLine(fromAgent, pending);
  if (!line) return {status::kToolExecuteFailure, ""};
  return {status::kSuccess, *line};
}

// Rights, environment and flags are ignored and nothing starts; the caller owns the session until
// freeAuthorization.
AuthorizationStatus createAuthorization(const AuthorizationAgentSettings& settings,
                                        const AuthorizationItemSet*, const AuthorizationItemSet*,
                                        uint32_t, AuthorizationRef* authorization) {
  if (!authorization) return status::kInvalidPointer;
  *authorization = new AuthorizationSession(settings);
  return status::kSuccess;
}

namespace {

// Deep copy: names duplicated with strdup (null becomes an empty string) and values with new[],
// matching the free and delete[] in freeAuthorizationItemSet; a null set gives count 0 and null
// items.
AuthorizationItemSet* copyItemSet(const AuthorizationItemSet* set) {
  auto* copy = new AuthorizationItemSet;
  copy->count = set ? set->count : 0;
  copy->items = copy->count ? new AuthorizationItem[copy->count] : nullptr;
  for (uint32_t i = 0; i < copy->count; ++i) {
    const AuthorizationItem& item = set->items[i];
    AuthorizationItem& target = copy->items[i];
    target.name = ::strdup(item.name ? item.name : "");
    target.flags = item.flags;
    // A null value gets length 0, so nothing is copied for it.
    target.valueLength = item.value ? item.valueLength : 0;
    if (target.valueLength > 0) {
      target.value = new uint8_t[target.valueLength];
      std::memcpy(target.value, item.value, target.valueLength);
    }
  }
  return copy;
}

bool validItemSet(const AuthorizationItemSet* set) {
  // A null set stands for no items.
  if (!set) return true;
  if (set->count > 0 && !set->items) return false;
  for (uint32_t i = 0; i < set->count; ++i) {
    if (!set->items[i].name) return false;
    if (set->items[i].valueLength > 0 && !set->items[i].value) return false;
  }
  return true;
}

// The prompt is shown by the elevation program in its own words; the log keeps ours.
void logPrompt(const AuthorizationItemSet* environment) {
  if (!environment) return;
  for (uint32_t i = 0; i < environment->count; ++i) {
    const AuthorizationItem& item = environment->items[i];
    // Names are non-null here because copyAuthorizationRights checked the set first.
    if (std::strcmp(item.name, "prompt") != 0 || !item.value) continue;
    std::string text(static_cast<const char*>(item.value), item.valueLength);
    // Example: "Install\0" with valueLength 8 logs as "Install".
    if (!text.empty() && text.back() == '\0') text.pop_back();
    log().info("Authorization prompt: {}", text);
  }
}

}  // namespace

AuthorizationStatus copyAuthorizationRights(AuthorizationRef authorization,
                                            const AuthorizationItemSet* rights,
                                            const AuthorizationItemSet* environment, uint32_t flags,
                                            AuthorizationItemSet** authorizedRights) {
  if (!authorization) return status::kInvalidRef;
  if (!validItemSet(rights) || !validItemSet(environment)) return status::kInvalidSet;
  // 31 is 1|2|4|8|16, the five flag bits; any other bit gives kInvalidFlags.
  constexpr uint32_t kKnownFlags = 31;
  if (flags & ~kKnownFlags) return status::kInvalidFlags;
  std::lock_guard lock(authorization->mutex);
  // The agent starts only once; later calls with it running just copy the rights, with no
  // interaction check.
  if (authorization->agent < 0) {
    bool interaction = flags & authorization_flags::kInteractionAllowed;
    // Unless already root, starting needs kInteractionAllowed, because elevation may prompt.
    if (!authorization->settings.alreadyPrivileged && !interaction) {
      return status::kInteractionNotAllowed;
    }
    logPrompt(environment);
    if (auto started = authorization->start(); started != status::kSuccess) return started;
  }
  // authorizedRights may be null, and then nothing is copied.
  if (authorizedRights) *authorizedRights = copyItemSet(rights);
  return status::kSuccess;
}

AuthorizationStatus freeAuthorizationItemSet(AuthorizationItemSet* set) {
  if (!set) return status::kInvalidSet;
  for (uint32_t i = 0; i < set->count; ++i) {
    std::free(const_cast<char*>(set->items[i].name));
    delete[] static_cast<uint8_t*>(set->items[i].value);
  }
  delete[] set->items;
  delete set;
  return status::kSuccess;
}

// Flags are ignored. stop runs under the mutex so no ask is mid-request; the delete follows the
// lock's release because the mutex belongs to the session.
AuthorizationStatus freeAuthorization(AuthorizationRef authorization, uint32_t) {
  if (!authorization) return status::kInvalidRef;
  {
    std::lock_guard lock(authorization->mutex);
    authorization->stop();
  }
  delete authorization;
  return status::kSuccess;
}

AgentReply askAgent(AuthorizationRef authorization, const std::string& requestLine) {
  if (!authorization) return {status::kInvalidRef, ""};
  // Requests from several threads queue on the mutex, one line out and one back each.
  std::lock_guard lock(authorization->mutex);
  return authorization->ask(requestLine);
}

}  // namespace lumora
