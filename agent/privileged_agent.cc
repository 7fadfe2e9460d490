/*
 * Turns each request line into "ok" or a tab-separated error line by blessing or removing one
 * label's job. A blessing checks the label's locations, makes the socket folder, takes the label's
 * job lock, opens the trusted helper and installs it. It then loads the job, on the unconfined
 * thread when a runner is given. A failure after the install is undone by undoBlessing. locks_ and
 * jobs_ are the shared state: a label in jobs_ is loaded and locked, while a label only in locks_
 * is one whose blessing is under way or failed. Each successful bless or remove is reported
 * through changes_.
 */
#include "agent/privileged_agent.h"

#include <sys/un.h>

#include <regex>
#include <sstream>

#include "engine/leftover_copies.h"
#include "engine/product_constants.h"
#include "platform/log/logger.h"
#include "platform/service_management/blessing.h"
#include "platform/service_management/job_definition.h"
#include "platform/service_management/root_owned_folder.h"
#include "platform/service_management/service_management_error.h"
#include "platform/service_management/trusted_helper.h"

namespace lumora {
namespace {

const Logger& log() {
  static const auto* logger = new Logger("PrivilegedAgent");
  return *logger;
}

// Splits on tabs only: "bless\tx" gives two fields, "bless\tx\t" also gives two because getline
// finds nothing after the last tab, and "bless\t\tx" gives three.
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> parts;
  std::stringstream stream(line);
  std::string part;
  while (std::getline(stream, part, '\t')) parts.push_back(part);
  return parts;
}

// Tabs and newlines in the description become spaces, so the answer stays on one line with exactly
// four tab-separated fields for the client to split.
std::string errorLine(const Error& error) {
  auto portable = error.portable();
  std::string description = error.localizedDescription();
  for (char& c : description) {
    if (c == '\t' || c == '\n') c = ' ';
  }
  return "error\t" + portable.domain + "\t" + std::to_string(portable.code) + "\t" + description;
}

// A label names a file in the agent's folder: a plain name, never a path.
bool plainLabel(const std::string& label) {
  // The first character is a letter or digit, followed by up to 127 letters, digits, '.', '_' or
  // '-'. That allows at most 128 bytes and no '/', and because the first character cannot be '.',
  // ".." never matches.
  static const std::regex kPlain("[A-Za-z0-9][A-Za-z0-9._-]{0,127}");
  return std::regex_match(label, kPlain);
}

// What the locations of the label's job need before anything is installed.
std::optional<Error> unusableLocations(const ServiceLocations& locations,
                                       const std::string& label) {
  if (!locations.systemRoot.is_absolute()) {
    return PlatformError(
        kServiceManagementErrorDomain, EINVAL,
        "The system root " + locations.systemRoot.string() + " is not an absolute path");
  }
  std::string socket = locations.serviceSocket(label).string();
  // sun_path must hold the socket path and its terminating NUL, so a path of sizeof(sun_path)
  // bytes or more cannot be bound; with Linux's 108-byte sun_path, 107 bytes is the longest
  // accepted.
  if (socket.size() >= sizeof(sockaddr_un::sun_path)) {
    return PlatformError(kServiceManagementErrorDomain, ENAMETOOLONG,
                         "The service socket path " + socket + " is " +
                             std::to_string(socket.size()) + " bytes long; at most " +
                             std::to_string(sizeof(sockaddr_un::sun_path) - 1) + " fit");
  }
  return std::nullopt;
}

}  // namespace

PrivilegedAgent::PrivilegedAgent(ServiceLocations locations, uid_t client,
                                 std::filesystem::path helperFolder, TrustedDigests trusted,
                                 Changes changes, RunUnconfined unconfined)
    : locations_(std::move(locations)),
      client_(client),
      helperFolder_(std::move(helperFolder)),
      trusted_(std::move(trusted)),
      changes_(std::move(changes)),
      unconfined_(std::move(unconfined)) {}

std::string PrivilegedAgent::handle(const std::string& line) {
  auto parts = fields(line);
  try {
    // Only exactly two fields, a known verb and a plain label make a request; anything else falls
    // through to the EINVAL answer below.
    if (parts.size() == 2 && parts[0] == "bless" && plainLabel(parts[1])) return bless(parts[1]);
    if (parts.size() == 2 && parts[0] == "remove" && plainLabel(parts[1])) return remove(parts[1]);
  } catch (const std::exception& e) {
    log().error("Request failed: {}", e.what());
    // A blessing that threw before its job was stored in jobs_ has its installed helper and lock
    // removed; a job already stored stays loaded.
    if (parts[0] == "bless" && !jobs_.contains(parts[1])) undoBlessing(parts[1]);
    return errorLine(PlatformError(kServiceManagementErrorDomain, EIO,
                                   std::string("The request failed: ") + e.what()));
  }
  return errorLine(PlatformError(error_domain::kPosix, EINVAL, "Unknown request: " + line));
}

std::string PrivilegedAgent::refuseTooLong() const {
  return errorLine(PlatformError(error_domain::kPosix, E2BIG, "The request is too long"));
}

std::string PrivilegedAgent::bless(const std::string& label) {
  std::filesystem::path source = helperFolder_ / label;
  log().info("Blessing {} from {}", label, source.string());
  auto fail = [&](const Error& error) {
    log().error("Cannot bless {}: {}", label, error.localizedDescription());
    return errorLine(error);
  };
  if (auto unusable = unusableLocations(locations_, label)) return fail(*unusable);
  auto socket = locations_.serviceSocket(label);
  if (auto made = makeRootOwnedFolder(socket.parent_path(), locations_.systemRoot); !made) {
    return fail(made.error());
  }
  // Before anything is written: another agent's job of this label is left as it is.
  if (!locks_.contains(label)) {
    auto lock = JobLock::take(locations_, label);
    if (!lock) return fail(lock.error());
    locks_.emplace(label, std::move(*lock));
  }
  // Erasing an earlier job of this label unloads it, as remove does, before its helper is replaced
  // and loaded anew.
  jobs_.erase(label);  // a job blessed again is reloaded
  auto helper = TrustedHelper::open(source, trusted_(label));
  // Nothing has been installed yet at this point, so only the lock is dropped and undoBlessing is
  // not needed.
  if (!helper) {
    locks_.erase(label);
    return fail(helper.error());
  }
  if (auto installed = installHelperTool(*helper, label, locations_); !installed) {
    undoBlessing(label);
    return fail(installed.error());
  }
  auto definition = readJobDefinition(locations_.jobDefinition(label));
  // job starts as an error, so an unreadable definition reports its own error; the EIO message is
  // only a default that load overwrites.
  Result<std::unique_ptr<LaunchdJob>> job = std::unexpected(
      definition ? PlatformError(kServiceManagementErrorDomain, EIO, "The job was not loaded")
                 : definition.error());
  auto load = [&] {
    job = LaunchdJob::load(*definition, socket, client_, client_,
                           LaunchdJob::kDefaultThrottleInterval, [this] { programEnded(); });
  };
  // With a runner, the load runs on the unconfined thread and this call waits for it, so the job's
  // programs do not inherit the agent's confinement; without a runner it runs here.
  if (definition && unconfined_) {
    unconfined_(load);
  } else if (definition) {
    load();
  }
  if (!job) {
    undoBlessing(label);
    return fail(job.error());
  }
  // Only a loaded job is stored and reported as '+', which is what the supervisor removes if the
  // agent is killed.
  jobs_[label] = std::move(*job);
  if (changes_) changes_('+', label);
  return "ok";
}

void PrivilegedAgent::undoBlessing(const std::string& label) {
  // Only what this agent wrote, under its own lock.
  if (!locks_.contains(label)) return;
  // The blessing's own error is what the client hears; a leftover is at least in the log.
  if (auto removed = uninstallHelperTool(label, locations_); !removed) {
    log().error("Cannot remove what blessing {} left: {}", label,
                removed.error().localizedDescription());
  }
  // The lock is released last, so another agent cannot take the label while this one's files are
  // still being removed.
  locks_.erase(label);
}

void PrivilegedAgent::programEnded() const {
  // The installed application path is made relative before it is joined, so "/x/y" becomes
  // "<root>/x/y"; joining an absolute path would replace the root.
  removeLeftoverCopies(locations_.systemRoot /
                       std::filesystem::path(constants::kInstalledApplicationPath).relative_path());
}

std::string PrivilegedAgent::remove(const std::string& label) {
  log().info("Removing {}", label);
  // Only jobs this agent loaded can be removed; a label merely locked by a failed blessing, or one
  // held by another agent, gets ENOENT.
  if (!jobs_.contains(label)) {
    return errorLine(PlatformError(kServiceManagementErrorDomain, ENOENT,
                                   "The job " + label + " was not blessed by this agent"));
  }
  jobs_.erase(label);  // stops the program and deletes the socket
  auto removed = uninstallHelperTool(label, locations_);
  // The lock is released even when uninstalling fails, so the label can be blessed again; '-' is
  // reported only on success.
  locks_.erase(label);
  if (!removed) return errorLine(removed.error());
  if (changes_) changes_('-', label);
  return "ok";
}

void PrivilegedAgent::removeEverything() {
  // Each remove erases its label from jobs_ whether or not uninstalling succeeds, so the loop ends
  // after one pass over the labels.
  while (!jobs_.empty()) {
    std::string label = jobs_.begin()->first;  // a copy: erasing the job frees the key
    remove(label);
  }
}

}  // namespace lumora
