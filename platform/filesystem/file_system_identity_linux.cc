#include <grp.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/filesystem/file_system_identity.h"

namespace lumora {
namespace {

// glibc's setgroups() changes every thread of the process; the system call changes only the
// calling one, which is what a per-thread identity needs.
bool setThreadGroups(const std::vector<gid_t>& groups) {
  return ::syscall(SYS_setgroups, groups.size(), groups.data()) == 0;
}

std::vector<gid_t> threadGroups() {
  int count = ::getgroups(0, nullptr);
  std::vector<gid_t> groups(count > 0 ? static_cast<size_t>(count) : 0);
  if (count > 0 && ::getgroups(count, groups.data()) < 0) groups.clear();
  return groups;
}

}  // namespace

Result<FileSystemIdentity> FileSystemIdentity::ofUser(uid_t uid) {
  long bufferSize = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::string buffer(bufferSize > 0 ? static_cast<size_t>(bufferSize) : 16384, '\0');
  passwd entry{};
  passwd* found = nullptr;
  int failed;
  while ((failed = ::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found)) == ERANGE) {
    buffer.resize(buffer.size() * 2);
  }
  if (failed != 0) return std::unexpected(posixError(failed));
  if (!found) {
    return std::unexpected(posixError(ENOENT, "No user with id " + std::to_string(uid)));
  }
  FileSystemIdentity identity{uid, entry.pw_gid, {}};
  int count = 16;
  identity.groups.resize(static_cast<size_t>(count));
  while (::getgrouplist(entry.pw_name, entry.pw_gid, identity.groups.data(), &count) < 0) {
    identity.groups.resize(static_cast<size_t>(count));
  }
  identity.groups.resize(static_cast<size_t>(count));
  return identity;
}

ThreadGroups::ThreadGroups(const std::optional<FileSystemIdentity>& identity) {
  if (!identity || ::geteuid() != 0) return;
  previous_ = threadGroups();
  changed_ = true;
  failed_ = !setThreadGroups(identity->groups);
}

ThreadGroups::~ThreadGroups() {
  if (changed_) setThreadGroups(previous_);
}

FileSystemIds::FileSystemIds(const std::optional<FileSystemIdentity>& identity) {
  if (!identity || ::geteuid() != 0) return;
  // setfsuid and setfsgid report no failure: each gives the value it replaced, and the last
  // call, which changes nothing, says whether the change took.
  previousGid_ = static_cast<gid_t>(::setfsgid(identity->gid));
  previousUid_ = static_cast<uid_t>(::setfsuid(identity->uid));
  changed_ = true;
  failed_ = static_cast<uid_t>(::setfsuid(identity->uid)) != identity->uid;
}

FileSystemIds::~FileSystemIds() {
  if (!changed_) return;
  ::setfsuid(previousUid_);
  ::setfsgid(previousGid_);
}

}  // namespace lumora
