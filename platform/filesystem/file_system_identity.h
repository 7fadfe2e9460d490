#pragma once

#include <sys/types.h>

#include <optional>
#include <vector>

#include "platform/error/error.h"

namespace lumora {

// Whom the kernel checks file permissions against: a user, its primary group and its other
// groups. Root uses it to read on a user's behalf exactly what that user could read.
struct FileSystemIdentity {
  uid_t uid = 0;
  gid_t gid = 0;
  std::vector<gid_t> groups;

  // The user's identity as the user database gives it (primary and supplementary groups).
  static Result<FileSystemIdentity> ofUser(uid_t uid);
};

// While it lives, the calling thread's file-system identity (fsuid, fsgid and supplementary
// groups) is `identity`; it goes back to what it was when it ends. On Linux these belong to the
// thread, not the process: another thread keeps its own, so a thread that opens files for the
// user must take the identity itself. With no identity, nothing changes. Taking an identity
// needs root; a process that is not root runs as itself anyway, and nothing changes then either.
class ActingAs {
 public:
  explicit ActingAs(const std::optional<FileSystemIdentity>& identity);
  ~ActingAs();
  // False when the identity could not be taken: the caller must not go on as itself.
  bool ok() const { return !failed_; }
  ActingAs(const ActingAs&) = delete;
  ActingAs& operator=(const ActingAs&) = delete;

 private:
  bool changed_ = false;
  bool failed_ = false;
  uid_t previousUid_ = 0;
  gid_t previousGid_ = 0;
  std::vector<gid_t> previousGroups_;
};

}  // namespace lumora
