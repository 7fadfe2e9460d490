#pragma once

#include <string>

namespace lumora {

// The administrator test: root, or a member of the group named "admin". No such group, or a
// user or group that cannot be looked up, means not an administrator.
bool isUserAdmin();

// Whether the named user belongs to the named group, as its primary group or a supplementary
// one; false when either is unknown.
bool isMemberOfGroup(const std::string& userName, const std::string& groupName);

}  // namespace lumora
