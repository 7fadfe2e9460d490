#include "app/privileged/is_user_admin.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <optional>
#include <utility>

namespace lumora {
namespace {

// A user listed as a supplementary member of a group other than its primary one, if the
// account database has one.
std::optional<std::pair<std::string, std::string>> supplementaryMembership() {
  std::optional<std::pair<std::string, std::string>> found;
  ::setgrent();
  while (const struct group* group = ::getgrent()) {
    for (char** member = group->gr_mem; member && *member && !found; ++member) {
      const struct passwd* user = ::getpwnam(*member);
      if (user && user->pw_gid != group->gr_gid) found.emplace(*member, group->gr_name);
    }
    if (found) break;
  }
  ::endgrent();
  return found;
}

TEST(IsUserAdminTest, MembershipCountsPrimaryAndSupplementaryGroups) {
  struct Case {
    std::string user;
    std::string group;
    bool member;
  };
  const Case cases[] = {
      {"root", "root", true},                       // primary group
      {"nobody", "root", false},                    // neither
      {"root", "no-such-group-for-lumora", false},  // no such group
      {"no-such-user-for-lumora", "root", false},   // no such user
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isMemberOfGroup(c.user, c.group), c.member) << c.user << " in " << c.group;
  }
  if (auto supplementary = supplementaryMembership()) {
    EXPECT_TRUE(isMemberOfGroup(supplementary->first, supplementary->second))
        << supplementary->first << " in " << supplementary->second;
  }
}

TEST(IsUserAdminTest, RootIsAnAdministratorWithoutAnAdminGroup) {
  if (::getuid() != 0) GTEST_SKIP() << "needs to run as root";
  EXPECT_TRUE(isUserAdmin());
}

}  // namespace
}  // namespace lumora
