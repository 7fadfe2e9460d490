/*
 * Decides whether the current user is an administrator: user id 0 counts at once; otherwise the
 * user's name is looked up and searched for among the members of the "admin" group. Each
 * account-database lookup uses the reentrant call with its own fixed buffer. A lookup error or a
 * missing entry becomes an empty result, which the callers turn into false.
 */
#include "app/privileged/is_user_admin.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace lumora {
namespace {

constexpr const char* kAdminGroupName = "admin";

// Large enough for the entries of any real account database.
constexpr size_t kLookupBufferSize = 64 * 1024;

std::optional<gid_t> groupId(const std::string& name) {
  std::vector<char> buffer(kLookupBufferSize);
  struct group entry;
  struct group* found = nullptr;
  // A nonzero return is a lookup error, and zero with `found` still null means no such group; both
  // give no id.
  if (::getgrnam_r(name.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
    return std::nullopt;
  }
  return found->gr_gid;
}

std::optional<gid_t> primaryGroupOf(const std::string& userName) {
  std::vector<char> buffer(kLookupBufferSize);
  struct passwd entry;
  struct passwd* found = nullptr;
  if (::getpwnam_r(userName.c_str(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
    return std::nullopt;
  }
  return found->pw_gid;
}

std::optional<std::string> nameOfUser(uid_t uid) {
  std::vector<char> buffer(kLookupBufferSize);
  struct passwd entry;
  struct passwd* found = nullptr;
  if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found) {
    return std::nullopt;
  }
  return std::string(found->pw_name);
}

}  // namespace

bool isMemberOfGroup(const std::string& userName, const std::string& groupName) {
  auto group = groupId(groupName);
  // getgrouplist takes the primary group as an argument and puts it in the list, so a primary
  // group counts as membership.
  auto primary = primaryGroupOf(userName);
  if (!group || !primary) return false;
  int count = 32;
  std::vector<gid_t> groups;
  while (true) {
    groups.resize(static_cast<size_t>(count));
    int capacity = count;
    if (::getgrouplist(userName.c_str(), *primary, groups.data(), &count) >= 0) break;
    // Too small: count now holds the number needed (grow anyway, in case it did not say).
    count = std::max(count, capacity * 2);
  }
  // After success `count` holds the number of entries written, so the unused slots are dropped;
  // with 32 slots and 3 groups, the list is cut to 3.
  groups.resize(static_cast<size_t>(count));
  return std::find(groups.begin(), groups.end(), *group) != groups.end();
}

bool isUserAdmin() {
  // Root is settled before any lookup, so it is an administrator even when no admin group exists.
  if (::getuid() == 0) return true;
  auto name = nameOfUser(::getuid());
  return name && isMemberOfGroup(*name, kAdminGroupName);
}

}  // namespace lumora
